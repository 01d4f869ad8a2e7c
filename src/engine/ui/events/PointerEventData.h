#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {

class BaseRaycaster;

/// An object that lies under a pointer.
struct RaycastResult {
    Ref<SceneObject> Object;
    const BaseRaycaster* Raycaster = nullptr;
    float Distance = 0;
    Vector2 ScreenPosition;
    /// Its place in the list of results as they were found.
    int Index = 0;
    int Depth = 0;
    int SortingLayer = 0;
    int SortingOrder = 0;
};

/// All that is known of one finger. Positions are pixels from the bottom left.
struct PointerEventData {
    int PointerId = 0;
    Vector2 Position;
    Vector2 Delta;
    Vector2 PressPosition;
    RaycastResult CurrentRaycast;
    RaycastResult PressRaycast;

    Ref<SceneObject> Entered;
    /// The object that took the press, and the one that was really hit.
    Ref<SceneObject> Pressed;
    Ref<SceneObject> RawPressed;
    Ref<SceneObject> Dragged;
    bool EligibleForClick = false;
    bool IsDragging = false;
    bool UsesDragThreshold = true;

    /// These three outlive the touch, for the next finger of the same id to count its clicks on.
    Ref<SceneObject> LastPressed;
    float ClickTime = 0;
    int ClickCount = 0;
};

} // namespace Engine
