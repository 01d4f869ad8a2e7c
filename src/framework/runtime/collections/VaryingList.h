#pragma once

#include "engine/base/Errors.h"
#include "engine/base/Math.h"
#include "framework/Zeph.h"
#include "framework/runtime/collections/BufferedList.h"

#include <cstdint>
#include <functional>

namespace Zeph {

/// A list of mesh data whose array is handed over whole.
template <class T>
class VaryingList : public BufferedList<T> {
public:
    using ArrayAction = std::function<void(std::span<T> array)>;

    /// Hands over the raw buffer, of which the receiver uses the first `length` slots.
    void AsArrayOfLength(int length, const ArrayAction& action) {
        if (length > 0 && action) action(this->Buffer);
    }

    /// Hands over a copy that holds exactly the elements, an empty one for a list without a buffer.
    void TrimBuffer(const ArrayAction& action) const {
        std::vector<T> exact = this->ToArrayExact();
        if (!action) throw NullReferenceError("There is no action to hand the array to.");
        action(exact);
    }
};

using VaryingIntList = VaryingList<int>;
using VaryingUInt16List = VaryingList<std::uint16_t>;
using VaryingVector2List = VaryingList<Vector2>;
using VaryingVector3List = VaryingList<Vector3>;
using VaryingVector4List = VaryingList<Vector4>;
using VaryingColor32List = VaryingList<Color32>;
using VaryingColorList = VaryingList<Color>;
using VaryingByteList = VaryingList<std::uint8_t>;

} // namespace Zeph
