#include "engine/base/Lasting.h"

#include "engine/base/Format.h"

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

struct Making {
    std::recursive_mutex Lock;
};
struct MadeList {
    std::vector<Made> Objects;
};

/// Made once and never destroyed, as an Enduring object is, but by the function static alone: the making lock cannot
/// guard its own making.
template <class T>
T& Unguarded() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = new (storage) T();
    return *instance;
}

std::recursive_mutex& MakingLock() {
    return Unguarded<Making>().Lock;
}

std::vector<Made>& MadeObjects() {
    return Unguarded<MadeList>().Objects;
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

void LastingObjects::RefuseToMakeAgain(std::string_view typeName, std::string_view kind) {
    throw std::logic_error(
        Format("The constructor of {0} asked for its own {1} object, which it was still making.", typeName, kind));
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
