#pragma once

#include "engine/ui/Canvas.h"

namespace Engine {

class Graphic;
class Overlay;

/// The canvases' share of a frame. It runs whether or not the frame is drawn, since hits depend on it too.
class CanvasPass {
public:
    /// Fits the canvases to the screen, runs their layouts, and lists their graphics from back to front.
    static void Run();

private:
    /// What an object takes over from those above it.
    struct Inheritance {
        const Canvas* Root = nullptr;
        float Alpha = 1;
        std::optional<Rect> Clip;
    };

    struct Entry {
        Ref<Graphic> Item;
        Ref<const Canvas> Root;
        float Alpha = 1;
    };

    static void Paint(Overlay& overlay);

    void SortRoots();
    void Visit(const SceneObject& object, Inheritance inherited);

    std::vector<Canvas*> roots;
    std::vector<Entry> entries;
};

} // namespace Engine
