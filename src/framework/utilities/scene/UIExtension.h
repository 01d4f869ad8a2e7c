#pragma once

#include "engine/scene/Transform.h"
#include "framework/Zeph.h"

namespace Zeph::UIExtension {

/// Whether every canvas group from here up is interactable, as far as the first that ignores its parents.
bool IsCanvasGroupInteractable(const Transform& t);

} // namespace Zeph::UIExtension
