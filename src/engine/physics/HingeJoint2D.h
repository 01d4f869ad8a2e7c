#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Pins the body on its object to the world, so that it can only turn. The pin goes along when the object is moved.
class HingeJoint2D final : public Component {
public:
    static constexpr std::string_view TypeName = "HingeJoint2D";
    static void Describe(Fields<HingeJoint2D>& fields);

    /// Where the pin is, in the object's space.
    Vector2 Anchor{0, 0};
    /// The lowest and the highest angle that the object may take, in degrees. Equal ones leave it free.
    Vector2 Limits{0, 0};
};

} // namespace Engine
