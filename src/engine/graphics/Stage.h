#pragma once

#include "engine/graphics/Renderer.h"

namespace Engine {

/// Knows where every enabled renderer is, and finds those in view without looking at the rest. The world is cut into
/// columns along x, and a renderer is listed in the one that holds its middle.
class Stage {
public:
    static Stage& Get();

    Stage();

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void MarkChanged(Renderer& renderer);

    /// Finds what the view sees, nothing when it is null, and tells those whose visibility has changed.
    void Cull(const View* view);
    /// Draws what the last `Cull` found.
    void Draw(DrawList& list);

private:
    struct Entry {
        int Order;
        float Distance;
        unsigned Serial;
        Renderer* Item;
    };

    static constexpr float ColumnWidth = 4;
    /// Columns this far apart share a list.
    static constexpr int ColumnCount = 2048;
    /// The list of those too wide for a column, and that of those whose place is not known.
    static constexpr int Wide = ColumnCount;
    static constexpr int Changed = ColumnCount + 1;
    static constexpr int Unlisted = -1;

    static int ColumnAt(float x);
    static bool IsHidden(const Renderer& renderer);
    void MoveTo(int column, Renderer& renderer);
    void Gather(int column);
    void Examine(Renderer& renderer, const View& view);

    std::array<Renderer*, ColumnCount + 2> lists{};
    /// All that are listed, for a view that sees everything: a walk down every list would visit one scattered renderer
    /// after another.
    std::vector<Renderer*> everyone;
    std::vector<Renderer*> candidates;
    std::vector<Ref<Renderer>> seen;
    std::vector<Ref<Renderer>> seenBefore;
    std::vector<Entry> sorted;
    unsigned pass = 0;
    unsigned lastSerial = 0;
};

} // namespace Engine
