#pragma once

#include "levels/Level.h"

namespace Sylva::Levels {

/// A piece of scenery. Every region has its own under each name.
struct Prop {
    std::string_view Name;
    /// Half the width of the ground that it needs.
    float Reach;
    float Height;
};

/// The prop of this name, or null.
const Prop* FindProp(std::string_view name);

/// Plants the level's dressed stretches, clear of edges, of elements and of whatever is overhead.
std::vector<Placement> Dress(const Level& level);

} // namespace Sylva::Levels
