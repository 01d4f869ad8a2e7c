#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Sylva.h"

/// What all screens and popups share.
namespace Sylva::Screens {

/// The scene's one canvas for them: 768 units high, and as wide as the screen's shape makes it.
Canvas& SharedCanvas();

/// A new copy of the template, in front of all that is on the shared canvas.
SceneObject& Create(std::string_view path);

/// The copy's T. Throws NullReferenceError when the template has none.
template <class T>
T& Create(std::string_view path) {
    return *Ref<T>(Create(path).GetComponent<T>());
}

/// Shows a popup in front of all else, and slowly darkens what lies behind it.
void PopUp(SceneObject& popup, Graphic& dim);

/// Anchors an element to the bottom left or the bottom right corner, as far in from it as it was from its last.
void MoveToBottomCorner(SceneObject& element, bool right);

void PlayButtonSound();

} // namespace Sylva::Screens
