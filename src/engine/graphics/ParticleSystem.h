#pragma once

#include "engine/base/Random.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"

namespace Engine {

enum class ParticleSpace {
    World,   ///< Particles stay where they were born.
    Local,   ///< Particles move with the object.
    Endless, ///< The box repeats over the whole world, as for motes and rain.
};

constexpr auto EnumNames(ParticleSpace) {
    return std::to_array<std::string_view>({"World", "Local", "Endless"});
}

/// Emits sprites in its object's x-y plane. A pair is a range that each particle draws from; a list is a curve over a
/// particle's life with evenly spaced values; angles are degrees, anticlockwise from +x.
class ParticleSystem final : public Renderer {
public:
    static constexpr std::string_view TypeName = "ParticleSystem";
    static void Describe(Fields<ParticleSystem>& fields);

    /// Allocates all that it will need, as it does when it wakes.
    void MakeRoom();

    /// Starts emitting, unless it is.
    void Play(bool withChildren = true);
    /// Ends the emission and lets the live particles run out.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    /// Advances by hand. From then until the next `Play` it does not follow the game's clock.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool IsPlaying();
    int ParticleCount();

    /// Whether new particles are born while it plays.
    void SetEmissionEnabled(bool value);
    /// The longest that a particle lives.
    float StartLifetime() const { return Lifetime.y; }

    Asset<Sprite> Picture;
    ParticleSpace Space = ParticleSpace::World;
    float Duration = 1;
    bool Looping = true;
    bool PlayOnAwake = true;
    /// Starts as if it had been running.
    bool Prewarm = false;
    float Delay = 0;
    /// Particles a second.
    float Rate = 0;
    /// Particles at the start of each loop.
    int Burst = 0;

    /// They are born anywhere in a box of this size, plus a point of the ring between the two radii.
    Vector2 Box{0, 0};
    Vector2 Radius{0, 0};
    Vector2 Lifetime{1, 1};
    Vector2 Speed{0, 0};
    float Direction = 90;
    /// The whole angle of the fan about `Direction`. On a ring, particles fly straight out from their place on it.
    float Spread = 360;
    Vector2 Gravity{0, 0};
    /// How fast the speed at birth dies away, per second.
    float Drag = 0;
    /// Degrees a second round the emitter.
    float Orbit = 0;
    /// The reach and the turns a second of an aimless wandering.
    Vector2 Wander{0, 0};

    /// The width in world units.
    Vector2 Size{0.2f, 0.2f};
    Vector2 Rotation{0, 0};
    Vector2 Spin{0, 0};
    /// Turns each particle's +x along its flight.
    bool Align = false;
    /// Each particle takes one of these.
    std::vector<Color> Colors;
    std::vector<Color> ColorOverLifetime;
    std::vector<float> AlphaOverLifetime{1, 1, 0};
    std::vector<float> SizeOverLifetime;

private:
    /// All that is fixed at birth. The rest follows from the age, so a particle costs nothing until it is drawn.
    struct Particle {
        Vector3 Origin;
        Vector2 Place, Velocity;
        float Age, Lifetime, Size, Rotation, Spin, Phase;
        Color Tint;
    };

    Extent Refresh() override;
    void Draw(DrawList& list, const View& view) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    template <class Action>
    void ForEach(bool withChildren, Action action);
    void Restart();
    void CatchUp();
    void Advance(float seconds);
    void EmitBetween(double from, double to);
    void Emit(float age, Vector3 origin);
    Vector2 PlaceAt(const Particle& particle, float age) const;
    float Travel(float age) const;
    float Pick(Vector2 range);
    float Reach() const;

    std::vector<Particle> particles;
    bool emissionEnabled = true;
    bool emitting = false;
    bool followsClock = true;
    /// Since `Play`, less the delay.
    double elapsed = 0;
    float caughtUpAt = 0;
    std::optional<Vector3> lastOrigin;
    RandomSource random;
};

} // namespace Engine
