#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Camera;

/// Every canvas is drawn over the cameras' pictures. The two screen modes also fit it to the screen. An overlay's world
/// is the screen, in pixels; the others lie in the scene and are seen through a camera.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

constexpr auto EnumNames(RenderMode) {
    return std::to_array<std::string_view>({"ScreenSpaceOverlay", "ScreenSpaceCamera", "WorldSpace"});
}

/// Draws the graphics below it in the order of the hierarchy, each object before its children.
class Canvas final : public UIBehaviour {
public:
    static constexpr std::string_view TypeName = "Canvas";
    static void Describe(Fields<Canvas>& fields);

    /// The enabled canvas on this object or the nearest above it, or null.
    static Canvas* Above(const Transform& transform);
    /// In the order they were enabled.
    static std::span<Canvas* const> AllEnabled();

    /// A canvas inside another is drawn as a part of that one.
    bool IsRootCanvas() const;
    /// Its place among the root canvases in the last frame, from the back.
    int RenderOrder() const { return renderOrder; }

    /// Null where the world is the screen: for an overlay, and for a camera-space canvas that has no camera.
    Camera* ViewCamera() const;
    /// Where a plane or a rectangle of its world shows, in pixels. A plane stays flat, whatever the camera's lens.
    Matrix4 ToScreen(const Matrix4& toWorld) const;
    Rect ToScreen(const Rect& worldArea) const;

    /// Pixels a canvas unit. In the world it only sets how finely text is drawn.
    float ScaleFactor() const { return scaleFactor; }
    void SetScaleFactor(float factor);
    /// Makes a root canvas in a screen mode cover the screen.
    void FitToScreen();

    RenderMode Mode = RenderMode::ScreenSpaceOverlay;
    /// Higher layers are drawn in front, and within a layer higher orders.
    int SortingLayer = 0;
    int SortingOrder = 0;
    /// A sprite of this many texels a unit shows one texel a canvas unit.
    float ReferencePixelsPerUnit = 100;
    /// A world-space canvas without one is seen through the main camera.
    Ref<Camera> WorldCamera;

private:
    friend class CanvasPass;

    void OnEnable() override;
    void OnDisable() override;

    float scaleFactor = 1;
    int renderOrder = 0;
};

} // namespace Engine
