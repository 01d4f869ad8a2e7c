#pragma once

#include "engine/scene/Transform.h"
#include "game/Sylva.h"
#include "game/heroine/IVelocityModifier.h"

namespace Sylva {

class MovementController;
class PlayerController;

/// The base of the heroine's strategies, each of which writes one half of her `CurrentVelocity` once a frame.
template <class Axis>
class HeroineModifier : public Axis {
public:
    explicit HeroineModifier(MovementController& movement) : movement(movement) {}

protected:
    MovementController& movement;
};

using HeroineXModifier = HeroineModifier<IXVelocityModifier>;
using HeroineYModifier = HeroineModifier<IYVelocityModifier>;

/// Eases up to her running speed.
class RunXVelocityModifier final : public HeroineXModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateXVelocity() override;

private:
    float refFloat = 0;
};

/// Coasts to a halt.
class IdleXVelocityModifier final : public HeroineXModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateXVelocity() override;
};

/// Keeps her gliding speed.
class GlideXVelocityModifier final : public HeroineXModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateXVelocity() override;
};

/// Keeps her beside a bubble or the end gate.
class BubbleXVelocityModifier final : public HeroineXModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateXVelocity() override;
    void SetTarget(Transform& target, float speed);

private:
    Ref<Transform> followTrans;
    float speedX = 0;
};

/// Holds her still.
class StoppedXVelocityModifier final : public HeroineXModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateXVelocity() override;
};

/// Leaves her to gravity.
class IdleYVelocityModifier final : public HeroineYModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateYVelocity() override;
};

/// Gives her the jump speed for two frames, then hands over to gravity.
class JumpYVelocityModifier final : public HeroineYModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateYVelocity() override;
    void Activated() override { isFirstJump = true; }

private:
    bool isFirstJump = false;
};

/// Keeps her rising.
class LongJumpYVelocityModifier final : public HeroineYModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateYVelocity() override;
};

/// Gives her a jump flower's speed for one frame, then hands over to gravity.
class FlowerJumpYVelocityModifier final : public HeroineYModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateYVelocity() override;
};

/// Eases into a slow sinking.
class GlideYVelocityModifier final : public HeroineYModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateYVelocity() override;

private:
    float reffloat = 0;
};

/// Keeps her level with a bubble or the end gate.
class BubbleYVelocityModifier final : public HeroineYModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateYVelocity() override;
    void SetTarget(Transform& target, float speed);

private:
    Ref<Transform> followTrans;
    float speedY = 0;
};

/// Holds her still.
class StoppedYVelocityModifier final : public HeroineYModifier {
public:
    using HeroineModifier::HeroineModifier;
    void UpdateYVelocity() override;
};

} // namespace Sylva
