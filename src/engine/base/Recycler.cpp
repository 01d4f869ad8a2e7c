#include "engine/base/Recycler.h"

#include "engine/base/Lasting.h"

#include <sanitizer/asan_interface.h>

namespace Engine {
namespace {

/// Sizes are rounded up to a multiple of this.
constexpr std::size_t Grain = alignof(std::max_align_t);
constexpr std::size_t LargestBlock = 1024;
/// More than any level needs. Pages that are never touched take up no memory.
constexpr std::size_t SlabSize = 1024 * 1024;

struct FreeBlock {
    FreeBlock* Next;
};

struct Store {
    std::array<FreeBlock*, LargestBlock / Grain + 1> FreeByGrains{};
    std::vector<std::unique_ptr<std::byte[]>> Slabs;
    std::size_t UsedOfLastSlab = SlabSize;
};

std::size_t GrainsFor(std::size_t bytes) {
    return std::max<std::size_t>((bytes + Grain - 1) / Grain, 1);
}

} // namespace

void* Recycler::Take(std::size_t bytes) {
    if (bytes > LargestBlock) return operator new(bytes);

    Store& store = Enduring<Store>();
    const std::size_t grains = GrainsFor(bytes), size = grains * Grain;
    if (FreeBlock* const block = store.FreeByGrains[grains]) {
        ASAN_UNPOISON_MEMORY_REGION(block, size);
        store.FreeByGrains[grains] = block->Next;
        return block;
    }
    if (store.UsedOfLastSlab + size > SlabSize) {
        store.Slabs.push_back(std::make_unique_for_overwrite<std::byte[]>(SlabSize));
        store.UsedOfLastSlab = 0;
    }
    store.UsedOfLastSlab += size;
    return &store.Slabs.back()[store.UsedOfLastSlab - size];
}

void Recycler::GiveBack(void* block, std::size_t bytes) noexcept {
    if (bytes > LargestBlock) return operator delete(block);

    FreeBlock*& first = Enduring<Store>().FreeByGrains[GrainsFor(bytes)];
    first = new (block) FreeBlock{first};
    // The address sanitizer still catches a use after this.
    ASAN_POISON_MEMORY_REGION(block, GrainsFor(bytes) * Grain);
}

} // namespace Engine
