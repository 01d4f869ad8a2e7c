#include "UITest.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/events/BaseRaycaster.h"
#include "framework/content/uitools/ScreenSpaceCanvas.h"

namespace Zeph {
namespace {

/// A camera away from the origin that shows 100 pixels a unit.
class CameraCanvasTest : public UITest {
protected:
    CameraCanvasTest() { camera.OrthographicSize = 3.84f; }

    /// Puts a red square on the canvas, 200 units right of its middle and masked down to 100 units a side.
    void AddSquare(Canvas& canvas) {
        SceneObject& mask =
            Make(R"({"position": [200, 0], "components": {"RectTransform": {"size": [100, 100]}, "RectMask": {}},
            "children": [{"components": {"RectTransform": {"size": [300, 300]}, "Image": {"color": "#ff0000"}, "UIRaycastReceiver": {}}}]})");
        mask.GetTransform().SetParent(&canvas.GetTransform(), false);
        RunFrames();
    }

    /// Along the middle row of the screen, it must be both seen and hit between these columns, and only there.
    static void ExpectSquare(int left, int right) {
        constexpr int Row = 384;
        const Screenshot picture = Graphics::Capture();
        for (const int x : {left - 3, left + 3, right - 3, right + 3}) {
            const bool isInside = x > left && x < right;
            EXPECT_EQ(picture.At(x, Row).r == 255, isInside) << x;
            EXPECT_EQ(static_cast<bool>(BaseRaycaster::FrontMost(Vector2(x, Row)).Object), isInside) << x;
        }
    }

    Camera& camera = *Make(R"({"position": [30, 20, -10], "components": {"Camera": {}}})").GetComponent<Camera>();
};

TEST_F(CameraCanvasTest, ACameraSpaceCanvasFillsTheScreenWithOrWithoutACamera) {
    Canvas& canvas = ScreenSpaceCanvas::DefaultCanvas();
    EXPECT_EQ(&ScreenSpaceCanvas::Get(1000, true, false, 10, 10), &canvas) << "only the layer and the axis count";
    AddSquare(canvas);
    ExpectSquare(833, 933);

    canvas.WorldCamera = camera;
    for (const bool isOrthographic : {true, false}) {
        camera.Orthographic = isOrthographic;
        RunFrames();
        ExpectSquare(833, 933);
    }
}

TEST_F(CameraCanvasTest, AWorldSpaceCanvasStaysWhereItIsInTheScene) {
    SceneObject& sign = Make(R"({"position": [30, 20], "scale": [0.02, 0.02], "components": {"RectTransform": {},
        "Canvas": {"mode": "WorldSpace"}, "OptimizedCanvasScaler": {"dynamicPixelsPerUnit": 2}, "UIGraphicRaycaster": {}}})");
    Canvas& canvas = *sign.GetComponent<Canvas>();
    EXPECT_EQ(canvas.ScaleFactor(), 2);
    AddSquare(canvas);
    ExpectSquare(983, 1183);

    camera.GetTransform().SetPosition({35, 20, -10});
    RunFrames();
    ExpectSquare(483, 683);

    // A point beside the camera's view hits nothing, even where the canvas reaches.
    SceneObject& wide = Make(R"({"components": {"RectTransform": {"size": [100000, 100000]}, "Image": {},
        "UIRaycastReceiver": {}}})");
    wide.GetTransform().SetParent(&canvas.GetTransform(), false);
    RunFrames();
    EXPECT_EQ(BaseRaycaster::FrontMost({0, 384}).Object.Get(), &wide);
    EXPECT_FALSE(BaseRaycaster::FrontMost({-1, 384}).Object);
}

} // namespace
} // namespace Zeph
