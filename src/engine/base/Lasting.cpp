#include "engine/base/Lasting.h"

#include <mutex>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

struct Made {
    void (*Destroy)(void*);
    void* Object;
    std::atomic<bool>* IsMade;
};

/// Their own types, so that no other Enduring object can be the same one.
struct Making {
    std::recursive_mutex Lock;
};
struct MadeList {
    std::vector<Made> Objects;
};

std::recursive_mutex& MakingLock() {
    return Enduring<Making>().Lock;
}

std::vector<Made>& MadeObjects() {
    return Enduring<MadeList>().Objects;
}

} // namespace

void LastingObjects::Lock() {
    MakingLock().lock();
}

void LastingObjects::Unlock() {
    MakingLock().unlock();
}

void LastingObjects::Remember(void (*destroy)(void*), void* object, std::atomic<bool>& made) {
    MadeObjects().push_back({destroy, object, &made});
}

void LastingObjects::DestroyAll() {
    // A destructor may use an object that has gone, which makes it again; that one goes in its turn. Many more than
    // that point at two that keep making each other.
    constexpr std::size_t MostRemade = 10000;
    const std::lock_guard lock(MakingLock());
    std::vector<Made>& made = MadeObjects();
    for (std::size_t destroyed = 0, most = made.size() + MostRemade; !made.empty(); ++destroyed) {
        if (destroyed == most) throw std::logic_error("Lasting objects keep making each other again.");
        const Made last = made.back();
        made.pop_back();
        last.Destroy(last.Object);
        last.IsMade->store(false, std::memory_order_release);
    }
}

} // namespace Engine
