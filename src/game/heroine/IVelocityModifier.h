#pragma once

namespace Sylva {

/// Nothing that runs on velocity strategies falls faster than this, in units a second.
inline constexpr float FastestFall = 9.81f;

/// A strategy for a runner's horizontal velocity.
class IXVelocityModifier {
public:
    virtual void UpdateXVelocity() = 0;
    virtual void Activated() {}
    virtual void UpdateXPosition() {}
    virtual void Deactivated() {}

protected:
    ~IXVelocityModifier() = default;
};

/// A strategy for a runner's vertical velocity.
class IYVelocityModifier {
public:
    virtual void UpdateYVelocity() = 0;
    virtual void Activated() {}
    virtual void UpdateYPosition() {}
    virtual void Deactivated() {}

protected:
    ~IYVelocityModifier() = default;
};

} // namespace Sylva
