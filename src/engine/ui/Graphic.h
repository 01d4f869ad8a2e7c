#pragma once

#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Canvas;
class Overlay;

/// Something that fills its rectangle on a canvas. It shows its own colour times a tint, which belongs to whoever
/// fades or highlights it, so that the two never overwrite each other.
class Graphic : public UIBehaviour {
public:
    static constexpr std::string_view TypeName = "Graphic";
    static void Describe(Fields<Graphic>& fields);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    Color Tint() const;
    /// Moves the tint to the target in unscaled time.
    void CrossFadeColor(Color target, float seconds);
    /// The opacity of the tint.
    float Alpha() const { return Tint().a; }
    void SetAlpha(float alpha) { CrossFadeColor(Tint().WithAlpha(alpha), 0); }

    /// Its place in its canvas's drawing order in the last frame, from the back; -1 when it had none.
    int Depth() const { return depth; }
    /// Whether a mask hid all of it in the last frame.
    bool IsCulled() const;
    /// Whether a pointer inside its rectangle hits it, as far as masks and canvas groups go.
    virtual bool Raycast(Vector2 screenPoint) const;

protected:
    /// The colour holds the tint and the canvas groups' fading as well.
    virtual void Draw(Overlay& overlay, const Canvas& canvas, Color finalColor) = 0;

    void OnDisable() override { depth = -1; }

private:
    friend class CanvasPass;

    Color color = Color::White();
    Color tint = Color::White();
    Color tintBeforeFade;
    float fadeStart = 0;
    float fadeSeconds = 0;
    int depth = -1;
    std::optional<Rect> clip;
};

} // namespace Engine
