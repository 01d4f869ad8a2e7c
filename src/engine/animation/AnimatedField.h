#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

/// One field that clips write, seen as up to four numbers.
class AnimatedField {
public:
    /// Finds what a track's name means below the root. Throws DataError when it means nothing.
    AnimatedField(std::string_view track, SceneObject& root);

    /// The one part that the track names, if it names one.
    std::optional<int> Part() const { return part; }
    /// Angles blend the short way round, and flags do not blend at all.
    bool IsAngle() const { return kind == Kind::Angles; }
    bool IsFlag() const { return kind == Kind::Active || kind == Kind::Enabled || kind == Kind::Flag; }
    bool IsSameAs(const AnimatedField& other) const;

    Vector4 Read() const;
    /// Writes the parts whose bits are set in the mask. Does nothing once the field's owner is gone.
    void Write(Vector4 value, unsigned mask) const;

private:
    enum class Kind { Numbers, Whole, Flag, Angles, Active, Enabled };

    void BindField(std::string_view path);

    Kind kind = Kind::Numbers;
    Ref<Component> owner;
    void* record = nullptr;
    const FieldInfo* field = nullptr;
    std::array<void*, 4> addresses{};
    Vector3 restAngles;
    std::optional<int> part;
};

} // namespace Engine
