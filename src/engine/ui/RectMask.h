#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

/// Confines the graphics of its object and below, and the hits on them, to its rectangle.
class RectMask final : public UIBehaviour {
public:
    static constexpr std::string_view TypeName = "RectMask";
};

} // namespace Engine
