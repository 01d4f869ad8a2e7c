#include "framework/utilities/collections/LoopingIndex.h"

#include "engine/base/Format.h"
#include "framework/Zeph.h"

namespace Zeph {
namespace {

int WrapForward(int index, int capacity) {
    return index >= capacity ? index - capacity : index;
}

LoopingIndex RingAt(int index, int capacity) {
    LoopingIndex ring(capacity);
    ring.Set(index);
    return ring;
}

} // namespace

int LoopingIndex::NextIndex(int i) const {
    return WrapForward(current + i, Capacity);
}

int LoopingIndex::PreviousIndex(int i) const {
    return current - i < 0 ? current - i + Capacity : current - i;
}

LoopingIndex LoopingIndex::next() const {
    return RingAt(NextIndex(), Capacity);
}

LoopingIndex LoopingIndex::previous() const {
    return RingAt(PreviousIndex(), Capacity);
}

void LoopingIndex::Set(int index) {
    current = WrapForward(index, Capacity);
    currentUnclampedIndex = index;
}

void LoopingIndex::Next(int i) {
    current = NextIndex(i);
    currentUnclampedIndex += i;
}

void LoopingIndex::Previous() {
    current = (current > 0 ? current : Capacity) - 1;
    --currentUnclampedIndex;
}

std::string LoopingIndex::ToString() const {
    return Format("[{0}, ({1})]", current, Capacity);
}

} // namespace Zeph
