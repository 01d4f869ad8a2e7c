#pragma once

#include "engine/graphics/Renderer.h"

namespace Engine {

/// Stands for all the sprites at and below its object, such as the parts of a cut-out figure. Disabling it hides them,
/// its tint and material apply to them, its order is added to theirs, and it is visible while one of them is.
class RendererGroup final : public Renderer {
public:
    static constexpr std::string_view TypeName = "RendererGroup";

private:
    Extent Refresh() override { return {}; }
    void Draw(DrawList&, const View&) override {}
    bool JoinsGroups() const override { return true; }
};

} // namespace Engine
