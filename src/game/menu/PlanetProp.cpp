#include "game/menu/PlanetProp.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"

#include <utility>

namespace Sylva {
namespace {

constexpr float PlanetRadius = 6;
/// Under the ground, which then hides as much of the prop as has sunk.
constexpr int OrderBehind = -20;
/// The cosine of the angle from the camera, seen from the centre, beyond which even the tallest prop is hidden.
constexpr float SunkenCosine = -0.17f;
/// How firmly props in the middle of the picture stand upright. The point where they have no up is then out of sight.
constexpr float Uprightness = 1.5f;
/// Props crowd together towards the horizon; shrinking them there keeps the planet round.
constexpr float ScaleAtHorizon = 0.66f;
constexpr float FullScaleCosine = 0.8f;
constexpr float SwayRate = 1.3f;

constexpr Color Silhouette{0.19f, 0.07f, 0.46f, 1};
constexpr Color NightShade{0.42f, 0.48f, 0.72f, 1};
/// In the camera's space, as the ground's material has it.
const Vector3 LightDirection{0.45f, 0.55f, -0.7f};

} // namespace

void PlanetProp::Describe(Fields<PlanetProp>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &PlanetProp::Picture);
    fields.Add("offset", &PlanetProp::Offset);
    fields.Add("spin", &PlanetProp::Spin);
    fields.Add("sway", &PlanetProp::Sway);
    fields.Add("shows", &PlanetProp::Shows);
}

void PlanetProp::Awake() {
    orderInFront = Order;
}

void PlanetProp::OnTransformChanged() {
    Renderer::OnTransformChanged();
    isPlacementStale = true;
}

const PlanetProp::Placement& PlanetProp::Place() {
    if (std::exchange(isPlacementStale, false)) {
        const Transform& transform = GetTransform();
        placement = {transform.Position(), Normalized(transform.Position()), transform.WorldScale().x};
    }
    return placement;
}

Extent PlanetProp::Refresh() {
    if (!Picture || (Shows == PropPresence::InDarkness && Gloom < 1)) return {};
    const Vector3 eye = Camera::Main()->GetTransform().Position();
    const Placement& place = Place();
    const float towardsEye = glm::dot(place.Normal, eye);
    if (towardsEye < SunkenCosine * glm::length(eye)) return {};

    Order = towardsEye > PlanetRadius ? orderInFront : OrderBehind;
    return {place.Position, place.Position};
}

void PlanetProp::Draw(DrawList& list, const View& view) {
    const Placement& place = Place();
    const Vector3 position = place.Position;
    const Vector3 normal = place.Normal;
    const Vector3 sight = Normalized(position - view.Position);
    const float headOn = -glm::dot(normal, sight);
    const Vector3 right = Normalized(glm::cross(normal + view.Up * (Uprightness * std::max(headOn, 0.0f)), sight));
    const Vector3 up = glm::cross(sight, right);

    const float time = Time::UnscaledTime();
    const float sway = Sway == 0 ? 0 : Sway * std::sin(SwayRate * time + 3 * position.x);
    const float angle = (Spin * time + sway) * DegreesToRadians;
    const float scale = place.Scale * Lerp(ScaleAtHorizon, 1, headOn / FullScaleCosine);
    const Vector2 turn = (angle == 0 ? Vector2(1, 0) : Vector2(std::cos(angle), std::sin(angle))) * scale;
    const Sheet sheet{position + (right * Offset.x + up * Offset.y) * scale, right * turn.x + up * turn.y,
                      up * turn.x - right * turn.y};

    const Color tint = Begin(list, Picture->Page.get()) * Lighting(view, normal);
    const Vector2 min = -Picture->Pivot * Picture->WorldSize();
    list.AddSprite(*Picture, min, min + Picture->WorldSize(), sheet, tint);
}

Color PlanetProp::Lighting(const View& view, Vector3 normal) const {
    if (Shows != PropPresence::Shaded) return Color::White();
    const Vector3 facing = view.WorldToCamera * Vector4(normal, 0);
    const Color daylight =
        Lerp(NightShade, Color::White(), glm::smoothstep(-0.5f, 0.7f, glm::dot(facing, LightDirection)));
    return Lerp(daylight, Silhouette, Gloom);
}

} // namespace Sylva
