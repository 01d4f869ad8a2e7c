/*
 * Resolves the look that a renderer shares with its groups and keeps the stage informed of it.
 * `FindGroup` links a renderer to the nearest group, and each group to the next one above, so tint
 * and material are found by walking that chain at drawing time. Enabling and a change of parent
 * renew the link; movement only marks the renderer as changed.
 */
#include "engine/graphics/Renderer.h"

#include "engine/base/Log.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/RendererGroup.h"
#include "engine/graphics/Stage.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

Extent Extent::Everywhere() {
    return {Vector3(-Far), Vector3(Far)};
}

// Sums the absolute reach of the three transformed half axes, which gives the tightest upright
// box. A 2 by 2 square turned by 45 degrees has half axes of 1, each reaching 0.71 along x, so the
// box reaches 1.41 from its centre.
Extent Extent::Of(Vector3 min, Vector3 max, const Matrix4& toWorld) {
    const Vector3 center = toWorld * Vector4((min + max) / 2.0f, 1);
    const Vector3 half = (max - min) / 2.0f;
    const Vector3 reach = glm::abs(toWorld[0] * half.x) + glm::abs(toWorld[1] * half.y) + glm::abs(toWorld[2] * half.z);
    return {center - reach, center + reach};
}

// An empty extent has its corners swapped at `Far`, so the first point sets both.
void Extent::Include(Vector3 point, float radius) {
    Min = glm::min(Min, point - radius);
    Max = glm::max(Max, point + radius);
}

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("color", &Renderer::Tint);
    fields.Add("order", &Renderer::Order);
    fields.Add("blend", &Renderer::Blend);
    fields.Add("material", &Renderer::material);
}

void Renderer::MarkChanged() {
    Stage::Get().MarkChanged(*this);
}

Color Renderer::Begin(DrawList& list, const Texture* texture) const {
    const Material& look = Look();
    const Blending blend = EffectiveBlend();
    list.Use({.Picture = texture, .Opaque = blend == Blending::Opaque, .DepthTest = look.DepthTest},
             blend == Blending::Additive);
    return EffectiveTint();
}

Color Renderer::EffectiveTint() const {
    Color tint = Look().Tint;
    for (const Renderer* link = this; link; link = link->group.Get()) {
        tint = tint * link->Tint;
    }
    return tint;
}

const Material& Renderer::Look() const {
    for (const Renderer* link = group.Get(); link; link = link->group.Get()) {
        if (link->material) return *link->material;
    }
    return material ? *material : Lasting<Material>();
}

Blending Renderer::EffectiveBlend() const {
    const Blending blend = Look().Blend;
    return blend == Blending::Alpha ? Blend : blend;
}

void Renderer::OnEnable() {
    WatchTransform();
    FindGroup();
    Stage::Get().Add(*this);
}

void Renderer::OnDisable() {
    Stage::Get().Remove(*this);
}

void Renderer::OnParentChanged() {
    FindGroup();
    MarkChanged();
}

void Renderer::OnTransformChanged() {
    MarkChanged();
}

void Renderer::FindGroup() {
    group = nullptr;
    if (!JoinsGroups()) return;
    for (const Transform* above = &GetTransform(); above && !group; above = above->Parent()) {
        const Ref<Renderer> found = above->GetSceneObject().GetComponent<RendererGroup>();
        // A group finds itself on its own object; skipping that keeps the chain from looping and
        // lets the search go on to the parent.
        if (found != this) group = found;
    }
}

void Renderer::SetVisible(bool value) {
    if (visible == value) return;
    // Set before the listeners run, so that `IsVisible` already tells them the new state.
    visible = value;
    // A group speaks for the sprite on its own object, so that listeners there hear once.
    if (group && &group->GetSceneObject() == &GetSceneObject()) return;
    GetSceneObject().ForEachComponent<IVisibilityListener>([value](IVisibilityListener& listener) {
        Guarded([&] { value ? listener.OnBecameVisible() : listener.OnBecameInvisible(); });
    });
}

} // namespace Engine
