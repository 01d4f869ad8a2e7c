#pragma once

#include "engine/scene/Component.h"
#include "framework/Zeph.h"

namespace Zeph {

/// Tells an editor that the draw order of its object was set by hand.
class SortEdit final : public Component {
public:
    static constexpr std::string_view TypeName = "SortEdit";
    static void Describe(Fields<SortEdit>& fields) { fields.Add("Overriden", &SortEdit::Overriden); }

    bool Overriden = false;
};

} // namespace Zeph
