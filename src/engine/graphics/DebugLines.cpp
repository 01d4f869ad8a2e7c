/*
 * Collects lines between world points and paints them over the frame as thin quads. Draw registers
 * Paint with the overlay and stores the ends, which Paint later projects through the main camera.
 */
#include "engine/graphics/DebugLines.h"

#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Overlay.h"

namespace Engine::DebugLines {
namespace {

constexpr float HalfWidthInPixels = 1;

struct Lines {
    std::vector<std::pair<Vector3, Vector3>> ends;
    int frame = 0;
};

auto& ThisFramesLines() {
    Lines& lines = Lasting<Lines>();
    // The first access in a new frame drops the old lines, so no one has to clear them.
    if (std::exchange(lines.frame, Time::FrameCount()) != Time::FrameCount()) lines.ends.clear();
    return lines.ends;
}

void Paint(Overlay& overlay) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;

    const auto corner = [](Vector2 position) { return OverlayVertex{position, {}, ToColor32(Color::White())}; };
    overlay.SetClip(std::nullopt);
    for (const auto& [from, to] : ThisFramesLines()) {
        const Vector2 a = camera->WorldToScreenPoint(from);
        const Vector2 b = camera->WorldToScreenPoint(to);
        // The direction turned by 90 degrees: a line from (0, 0) to (10, 0) gives (0, 1), and
        // stepping to both sides makes it two pixels wide.
        const Vector2 side = Normalized(Vector2(a.y - b.y, b.x - a.x)) * HalfWidthInPixels;
        overlay.DrawTriangles(nullptr, std::array{corner(a - side), corner(a + side), corner(b + side),
                                                  corner(a - side), corner(b + side), corner(b - side)});
    }
}

} // namespace

void Draw(Vector3 from, Vector3 to) {
    Overlay::AddPainter(Paint);
    ThisFramesLines().emplace_back(from, to);
}

} // namespace Engine::DebugLines
