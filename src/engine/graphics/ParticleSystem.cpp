/*
 * Simulates particles on demand and draws them. CatchUp measures the game time since it last ran,
 * and Advance ages, removes and emits particles over that span. A particle keeps its birth values
 * and its age, and PlaceAt computes its position directly from them, so the length of the steps
 * does not change its flight. Draw does not catch up; Refresh does, through IsPlaying.
 */
#include "engine/graphics/ParticleSystem.h"

#include "engine/base/Time.h"
#include "engine/graphics/Curve.h"
#include "engine/graphics/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

/// An emitter that has gone further than this in a frame has jumped, and leaves nothing along the way.
constexpr float LongestStride = 2;
/// The time over which the direction of flight is measured.
constexpr float AlignStep = 0.02f;
/// How much faster a particle wanders up and down than sideways; an odd ratio never closes its figure.
constexpr float WanderRatio = 1.37f;

Vector2 Heading(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

float ScaleOf(const Sheet& sheet) {
    // The longer axis decides, so an unevenly scaled emitter still gives particles their right
    // shape: scales of 2 and 3 give 3.
    return std::max(glm::length(sheet.X), glm::length(sheet.Y));
}

} // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    using Self = ParticleSystem;
    fields.Inherit<Renderer>();
    fields.Add("sprite", &Self::Picture).Add("space", &Self::Space);
    fields.Add("duration", &Self::Duration).Add("looping", &Self::Looping).Add("playOnAwake", &Self::PlayOnAwake);
    fields.Add("prewarm", &Self::Prewarm).Add("delay", &Self::Delay);
    fields.Add("emission", &Self::emissionEnabled).Add("rate", &Self::Rate).Add("burst", &Self::Burst);
    fields.Add("box", &Self::Box).Add("radius", &Self::Radius).Add("lifetime", &Self::Lifetime);
    fields.Add("speed", &Self::Speed).Add("direction", &Self::Direction).Add("spread", &Self::Spread);
    fields.Add("gravity", &Self::Gravity).Add("drag", &Self::Drag);
    fields.Add("orbit", &Self::Orbit).Add("wander", &Self::Wander);
    fields.Add("size", &Self::Size).Add("rotation", &Self::Rotation).Add("spin", &Self::Spin);
    fields.Add("align", &Self::Align).Add("colors", &Self::Colors);
    fields.Add("colorOverLifetime", &Self::ColorOverLifetime);
    fields.Add("alphaOverLifetime", &Self::AlphaOverLifetime);
    fields.Add("sizeOverLifetime", &Self::SizeOverLifetime);
}

template <class Action>
void ParticleSystem::ForEach(bool withChildren, Action action) {
    const auto visit = [&](ParticleSystem& system) {
        // The time up to now must pass under the old state. Otherwise a Stop, for one, would lose
        // the births due since the last catching up.
        system.CatchUp();
        action(system);
        system.MarkChanged();
    };
    withChildren ? GetSceneObject().ForEachComponentInChildren<ParticleSystem>(false, visit) : visit(*this);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Set after CatchUp, which has moved the clock mark without advancing, so the time spent
        // under Simulate is not made up.
        system.followsClock = true;
        if (!system.emitting) system.Restart();
    });
}

void ParticleSystem::Stop(bool withChildren) {
    // Living particles fly on until their time is up.
    ForEach(withChildren, [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [&](ParticleSystem& system) {
        // From here on game time no longer moves the system, until Play. Prewarming has no effect
        // either, as it works only through the clock mark.
        system.followsClock = false;
        if (restart) {
            system.particles.clear();
            system.Restart();
        }
        system.Advance(seconds);
    });
}

bool ParticleSystem::IsPlaying() {
    CatchUp();
    return emitting || !particles.empty();
}

int ParticleSystem::ParticleCount() {
    CatchUp();
    return static_cast<int>(particles.size());
}

void ParticleSystem::SetEmissionEnabled(bool value) {
    if (value == emissionEnabled) return;
    // Births due before the switch still follow the old setting.
    CatchUp();
    emissionEnabled = value;
}

void ParticleSystem::Awake() {
    random = RandomSource(Identity().Index);
    MakeRoom();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // A system that Simulate has taken over is not started by enabling it.
    if (PlayOnAwake && followsClock) Play(false);
}

void ParticleSystem::OnDisable() {
    emitting = false;
    particles.clear();
    Renderer::OnDisable();
}

void ParticleSystem::Restart() {
    emitting = true;
    // The delay is time below zero: with a Delay of 0.5 the count starts at -0.5, and births begin
    // at 0.
    elapsed = -Delay;
    // Without this, the first births would be strung out from where the emitter was before the
    // restart.
    lastOrigin.reset();
    MakeRoom();
    // Left to the next catching up, by when the object has been put in its place.
    if (Prewarm && Looping) caughtUpAt -= Delay + Lifetime.y;
}

void ParticleSystem::MakeRoom() {
    // Counts the bursts that can be alive together: a longest lifetime of 2 and a Duration of 0.5
    // give 5.
    const float bursts = Looping && Duration > 0 ? Lifetime.y / Duration + 1 : 1;
    // With a Rate of 10, a lifetime of 2 and five bursts of 3 this reserves 20 + 15 + 1 = 36. It
    // only saves reallocation; the list may still grow.
    particles.reserve(std::max(CeilToInt(Rate * Lifetime.y + static_cast<float>(Burst) * bursts), 0) + 1);
}

void ParticleSystem::CatchUp() {
    // The mark moves even while the clock is not followed, so that time is dropped and not saved
    // up.
    const float seconds = Time::GameTime() - std::exchange(caughtUpAt, Time::GameTime());
    if (followsClock && seconds > 0) Advance(seconds);
}

void ParticleSystem::Advance(float seconds) {
    // Ageing comes before emission, because new particles are born with the age they have at the
    // end of the step.
    for (Particle& particle : particles) {
        particle.Age += seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
    if (!emitting) return;

    // The 0.0 below keeps the delay free of births: while `elapsed` is negative, the span ends
    // before it starts.
    const double before = std::exchange(elapsed, elapsed + seconds);
    // Those born more than a lifetime ago are dead already, so a long absence costs no more than a short one.
    if (emissionEnabled) EmitBetween(std::max({before, elapsed - Lifetime.y, 0.0}), elapsed);
    // Kept up to date even with emission off, so that switching it on does not fill the way
    // travelled meanwhile.
    lastOrigin = GetTransform().Position();
    // Comes after emission, so that the step which crosses Duration still makes its last births.
    if (!Looping && elapsed >= Duration) emitting = false;
}

void ParticleSystem::EmitBetween(double from, double to) {
    const Vector3 origin = GetTransform().Position();
    // Births are spread over the emitter's way in this step. After a jump or a restart they all
    // start where it is now.
    const Vector3 start = lastOrigin && glm::distance(*lastOrigin, origin) < LongestStride ? *lastOrigin : origin;
    const auto emitEvery = [&](double interval, int count, double end) {
        // Births fall on whole multiples of the interval, with `from` included and `end` not, so
        // neighbouring steps neither skip nor repeat one. From 0.3 to 0.8 with an interval of
        // 0.25, n runs from ceil(1.2) = 2 and gives 0.5 and 0.75.
        for (double n = std::ceil(from / interval); n * interval < end; ++n) {
            const auto age = static_cast<float>(to - n * interval);
            for (int i = 0; i < count; ++i) {
                // The birth at 0.5 is 0.3 old at the end of that step of 0.5, so it lies 0.6 of
                // the way back from `origin` to `start`.
                Emit(age, Lerp(origin, start, age / static_cast<float>(to - from)));
            }
        }
    };

    if (Rate > 0) emitEvery(1.0 / Rate, 1, Looping ? to : std::min<double>(to, Duration));
    if (Burst > 0 && Looping && Duration > 0) {
        emitEvery(Duration, Burst, to);
    } else if (Burst > 0) {
        // The interval of 1 and the end of at most 1 leave only n = 0, so the burst comes once, in
        // the step that starts at time 0. A looping system without a Duration comes here too.
        emitEvery(1, Burst, std::min(to, 1.0));
    }
}

void ParticleSystem::Emit(float age, Vector3 origin) {
    const Vector2 heading = Heading(Direction + Pick({-Spread / 2, Spread / 2}));
    const Vector2 inBox{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})};
    Particle particle{.Origin = origin,
                      .Place = Box * inBox + heading * Pick(Radius),
                      .Velocity = heading * Pick(Speed),
                      .Age = age,
                      .Lifetime = Pick(Lifetime),
                      .Size = Pick(Size),
                      .Rotation = Pick(Rotation),
                      .Spin = Pick(Spin),
                      .Phase = Pick({0, 100}),
                      .Tint = Colors.empty() ? Color::White() : Colors[random.NextBits() % Colors.size()]};
    // This happens when the step is longer than the lifetime picked. It also keeps a lifetime of 0
    // out of the list, by which Draw would divide.
    if (age >= particle.Lifetime) return;

    if (Space == ParticleSpace::World) {
        const Sheet emitter = Sheet::Of(GetTransform().LocalToWorld());
        // In world space the emitter's turn and scale are fixed at birth. Taking its origin away
        // leaves a pure offset, as the particle's Origin already holds the position.
        particle.Place = emitter.At(particle.Place) - emitter.Origin;
        particle.Velocity = emitter.At(particle.Velocity) - emitter.Origin;
        particle.Size *= ScaleOf(emitter);
    }
    particles.push_back(particle);
}

float ParticleSystem::Pick(Vector2 range) {
    return Lerp(range.x, range.y, random.Value());
}

float ParticleSystem::Travel(float age) const {
    // The distance, in seconds of undamped flight, when speed decays exponentially. With a Drag of
    // 2 an age of 1 counts as 0.43, and it never reaches 1 / Drag = 0.5.
    return Drag > 0 ? (1 - std::exp(-Drag * age)) / Drag : age;
}

Vector2 ParticleSystem::PlaceAt(const Particle& particle, float age) const {
    Vector2 place = particle.Place + particle.Velocity * Travel(age);
    if (Orbit != 0) {
        // Orbit turns only the offset and the flight about the origin; wander and gravity are
        // added afterwards and keep their directions. At 90 degrees a second, (2, 0) is at (0, 2)
        // after one second.
        const Vector2 turn = Heading(Orbit * age);
        place = turn * place.x + Vector2(-turn.y, turn.x) * place.y;
    }
    if (Wander.x != 0) {
        const auto figure = [](float angle) { return Vector2(std::sin(angle), std::cos(angle * WanderRatio)); };
        // Subtracting the figure at age 0 makes the particle start at its birthplace, whatever its
        // phase.
        place += (figure(particle.Phase + 2 * Pi * Wander.y * age) - figure(particle.Phase)) * Wander.x;
    }
    return place + Gravity * (age * age / 2);
}

float ParticleSystem::Reach() const {
    // The second value of Lifetime, Radius and Size is taken as the greatest, so those ranges must
    // be given in rising order.
    const float life = Lifetime.y;
    const float flight = std::max(std::abs(Speed.x), std::abs(Speed.y)) * Travel(life);
    const float size = Size.y * (SizeOverLifetime.empty() ? 1 : std::ranges::max(SizeOverLifetime));
    // Not below 1, because a small emitter does not shrink gravity or wander in world space.
    const float scale = std::max(ScaleOf(Sheet::Of(GetTransform().LocalToWorld())), 1.0f);
    return (glm::length(Box) / 2 + Radius.y + flight + glm::length(Gravity) * life * life / 2 + 2 * Wander.x + size) *
           scale;
}

Extent ParticleSystem::Refresh() {
    if (!IsPlaying()) return {};
    if (Space == ParticleSpace::Endless) return Extent::Everywhere();

    const float reach = Reach();
    Extent extent;
    extent.Include(GetTransform().Position(), reach);
    // These particles stay behind when the emitter moves, so each birthplace counts. Local ones
    // move with it, and one reach around it is enough.
    if (Space == ParticleSpace::World) {
        for (const Particle& particle : particles) {
            extent.Include(particle.Origin, reach);
        }
    }
    return extent;
}

void ParticleSystem::Draw(DrawList& list, const View& view) {
    if (!Picture || particles.empty()) return;
    const Color tint = Begin(list, Picture->Page.get());
    const bool local = Space == ParticleSpace::Local;
    Sheet plane = local ? Sheet::Of(GetTransform().LocalToWorld()) : Sheet{};
    const float scale = ScaleOf(plane);
    // An orthographic view shows the particles in the plane's own axes; otherwise they are turned
    // to face the camera.
    const Vector3 right = view.Orthographic ? plane.X : view.Right * scale;
    const Vector3 up = view.Orthographic ? plane.Y : view.Up * scale;
    // The width becomes 1, so a particle's Size is its width: a picture of 64 by 32 gives 1 by
    // 0.5.
    const Vector2 shape = Picture->Size / Picture->Size.x;
    const Vector2 min = -Picture->Pivot * shape;

    for (const Particle& particle : particles) {
        if (!local) plane.Origin = particle.Origin;
        const Vector2 place = PlaceAt(particle, particle.Age);
        Vector3 position = plane.At(place);
        if (Space == ParticleSpace::Endless) {
            // Moves the particle by whole cells to the copy nearest the view's middle. With a cell
            // of 10, a particle at 27 and the view at 3, 24 / 10 rounds to 2, which gives 7. The
            // minimum of 1 avoids dividing by an empty box.
            const Vector2 cell = glm::max(Box, Vector2(1));
            position -= Vector3(glm::round(Vector2(position - view.Position) / cell) * cell, 0);
        }

        float angle = particle.Rotation + particle.Spin * particle.Age;
        if (Align) {
            // Comparing two moments takes in drag, orbit, wander and gravity, which the birth
            // velocity alone would miss.
            const Vector2 flight = PlaceAt(particle, particle.Age + AlignStep) - place;
            angle += std::atan2(flight.y, flight.x) * RadiansToDegrees;
        }

        // Stays below 1, since particles that have reached their lifetime are removed or never
        // added.
        const float life = particle.Age / particle.Lifetime;
        const Vector2 turn = Heading(angle) * (particle.Size * SampleCurve(SizeOverLifetime, life, 1.0f));
        Color color = tint * particle.Tint * SampleCurve(ColorOverLifetime, life, Color::White());
        color.a *= SampleCurve(AlphaOverLifetime, life, 1.0f);
        // Turns both axes together: at 90 degrees the picture's x runs along `up` and its y
        // against `right`.
        const Sheet sheet{position, right * turn.x + up * turn.y, up * turn.x - right * turn.y};
        list.AddSprite(*Picture, min, min + shape, sheet, color);
    }
}

} // namespace Engine
