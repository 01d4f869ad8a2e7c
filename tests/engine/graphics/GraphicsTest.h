#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/platform/Screen.h"
#include "support/EngineTest.h"

namespace Engine {

/// A black screen that shows 20 by 10 units round the origin, at ten pixels a unit.
class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() { Screen::SetSize(200, 100); }

    /// One unit a texel, in a row.
    static std::shared_ptr<Sprite> Stripes(const std::vector<Color>& colors) {
        const auto texture = std::make_shared<Texture>(static_cast<int>(colors.size()), 1);
        texture->SetPixels(colors);
        return Sprite::Create(texture, {0.5f, 0.5f}, 1);
    }

    /// Makes an object from JSON, with a white square for every sprite renderer in it.
    SceneObject& MakeSquares(std::string json) {
        SceneObject& object = Make(std::move(json));
        for (SpriteRenderer* renderer : object.GetComponentsInChildren<SpriteRenderer>()) {
            renderer->SetSprite(Square);
        }
        return object;
    }

    /// The colour drawn at a point of the world as "rgb", each channel '0' (none), '5' (about half) or '9' (full).
    std::string ColorAt(float x, float y) const {
        const Vector3 point = Eye.WorldToScreenPoint({x, y, 0});
        return Digits(Graphics::Capture().At(FloorToInt(point.x), Screen::Height() - 1 - FloorToInt(point.y)));
    }

    static std::string Digits(Color32 color) {
        const auto digit = [](int channel) { return channel < 40 ? '0' : channel > 215 ? '9' : '5'; };
        return {digit(color.r), digit(color.g), digit(color.b)};
    }

    Camera& Eye = *Make(R"({"position": [0, 0, -9], "components": {"Camera": {}}})").GetComponent<Camera>();
    std::shared_ptr<Sprite> Square = Stripes({Color::White()});
};

} // namespace Engine
