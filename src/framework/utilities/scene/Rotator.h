#pragma once

#include "framework/runtime/behaviours/ZephBehaviour.h"

namespace Zeph {

/// Spins its object in real time, so that it keeps turning while the game is paused.
class Rotator final : public ZephBehaviour {
public:
    static constexpr std::string_view TypeName = "Rotator";
    static void Describe(Fields<Rotator>& fields);

    /// Degrees a second about the object's own axes.
    Vector3 Speed;

private:
    void Update() override;
};

} // namespace Zeph
