#pragma once

#include "engine/scene/Transform.h"
#include "framework/Zeph.h"

namespace Zeph::UIExtension {

/// Whether every canvas group from here up is interactable, as far as the first that ignores its parents. Unlike the
/// engine's own controls, it counts a group that is switched off as well: under one that is not interactable, a
/// button still works, but it neither grows nor pulses.
bool IsCanvasGroupInteractable(const Transform& t);

} // namespace Zeph::UIExtension
