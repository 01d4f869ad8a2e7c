#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Cover;
class DrawList;
struct View;

/// For components beside a renderer or a renderer group. They hear also when nothing is drawn.
class IVisibilityListener {
public:
    virtual void OnBecameVisible() {}
    /// Also called when the visible renderer is disabled or destroyed.
    virtual void OnBecameInvisible() {}

protected:
    ~IVisibilityListener() = default;
};

/// A box in the world, by its corners. A new one is empty.
struct Extent {
    static Extent Everywhere();
    /// Encloses the transformed box.
    static Extent Of(Vector3 min, Vector3 max, const Matrix4& toWorld);

    void Include(Vector3 point, float radius = 0);
    bool IsEmpty() const { return Min.x > Max.x; }

    static constexpr float Far = 1e9f;
    Vector3 Min{Far, Far, Far};
    Vector3 Max{-Far, -Far, -Far};
};

/// The base of all that a camera can see. Lower orders are drawn first, then the farther, then the older.
class Renderer : public Component {
public:
    static constexpr std::string_view TypeName = "Renderer";
    static void Describe(Fields<Renderer>& fields);

    /// Whether the camera had it in view in the last frame.
    bool IsVisible() const { return visible; }

    /// Null stands for plain alpha blending.
    void SetMaterial(Asset<Material> value) { material = std::move(value); }

    Color Tint{1, 1, 1, 1};
    int Order = 0;
    /// The material's blending takes its place unless that is `Alpha`.
    Blending Blend = Blending::Alpha;

protected:
    /// Catches up with the clock and tells where it is. Called only near the view and after a change, so that the cost
    /// of a frame does not depend on the size of the world.
    virtual Extent Refresh() = 0;
    virtual void Draw(DrawList& list, const View& view) = 0;

    /// Where it stands: the stage files it by this while it has no extent, and sorts by its distance from the camera.
    virtual Vector3 Anchor() { return GetTransform().Position(); }
    /// Tells what it hides completely. Asked before the frame is drawn, and only while it is not see-through.
    virtual void AddCover(Cover&, const View&, int /*order*/) {}

    /// Asks for a `Refresh` in this frame, wherever the camera is.
    void MarkChanged();
    /// Starts a run of triangles with the settings of its material and its groups, and returns the tint for them.
    Color Begin(DrawList& list, const Texture* texture) const;
    /// The material of the nearest group that has one, else its own, else a plain one.
    const Material& Look() const;
    Blending EffectiveBlend() const;
    /// Whether the groups at and above its object stand for it.
    virtual bool JoinsGroups() const { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnTransformChanged() override;

private:
    friend class Stage;

    Color EffectiveTint() const;
    void FindGroup();
    void SetVisible(bool value);

    Asset<Material> material;
    Ref<Renderer> group;

    // The stage's bookkeeping.
    Renderer* previous = nullptr;
    Renderer* next = nullptr;
    int column = -1;
    std::size_t listedAt = 0;
    unsigned serial = 0;
    unsigned seenInPass = 0;
    bool visible = false;
};

} // namespace Engine
