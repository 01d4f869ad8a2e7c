#pragma once

#include "levels/Level.h"

namespace Sylva::Levels {

/// A word that places one element: "WORD X [Y] [settings]".
struct ElementWord {
    std::string_view Word;
    /// Its template.
    std::string_view Path;
    Role Plays = Role::Other;
    /// How far above the ground its origin is when the line gives no height.
    float Lift = 0;
    /// How far it reaches to either side. Scenery keeps clear of that.
    float Reach = 0.7f;
    /// Reads the word's own settings.
    void (*Configure)(Line& line, Placement& object) = nullptr;
};

/// The entry for a word, or null.
const ElementWord* FindElement(std::string_view word);

} // namespace Sylva::Levels
