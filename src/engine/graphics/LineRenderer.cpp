/*
 * Draws lines and trails as flat bands that turn towards the camera. A derived class traces its
 * path as knots, each with a place and a share `Along` the way from 0 to 1. The base class
 * measures those knots for the extent and spans triangles between them. A line traces fixed
 * points, while a trail traces marks that it drops as it is refreshed, so it grows only through
 * `Refresh`.
 */
#include "engine/graphics/LineRenderer.h"

#include "engine/base/Time.h"
#include "engine/graphics/Curve.h"
#include "engine/graphics/DrawList.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

/// A trail takes no more points than this in a second, whatever the frame rate.
constexpr float MarksPerSecond = 70;
constexpr std::size_t ExpectedKnots = 256;

/// One of the lines that run along a band.
struct Strand {
    /// -1 at the right edge and 1 at the left, plus some pixels.
    float Side, Pixels;
    float Opacity;
};

constexpr Strand TexturedStrands[] = {{-1, 0, 1}, {1, 0, 1}};
/// The outermost pixel fades, in place of the soft edge that a picture would have.
constexpr Strand PlainStrands[] = {{-1, -1, 0}, {-1, 0, 1}, {1, 0, 1}, {1, 1, 0}};

} // namespace

void RibbonRenderer::Describe(Fields<RibbonRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("sprite", &RibbonRenderer::Picture);
    fields.Add("widths", &RibbonRenderer::Widths);
    fields.Add("colors", &RibbonRenderer::Colors);
}

Extent RibbonRenderer::Refresh() {
    const float radius = Widths.empty() ? 0 : std::ranges::max(Widths) / 2;
    Extent extent;
    for (const Knot& knot : Path()) {
        extent.Include(knot.Position, radius);
    }
    return extent;
}

void RibbonRenderer::Draw(DrawList& list, const View& view) {
    const std::span<const Knot> path = Path();
    const Color tint = Begin(list, Picture ? Picture->Page.get() : nullptr);
    const SpriteQuad picture = Picture ? Picture->Trimmed : SpriteQuad{};
    const auto strands = Picture ? std::span<const Strand>(TexturedStrands) : std::span<const Strand>(PlainStrands);
    const auto row = static_cast<std::uint32_t>(strands.size());
    // The height of one pixel in the world: with a half height of 5 on a screen 1000 pixels high,
    // 0.01. Without an orthographic view it is 0, and the fading strands fall onto the edges.
    const float pixel = view.Orthographic ? 2 * view.HalfHeight / Screen::Size().y : 0;

    for (std::size_t i = 0; i < path.size(); ++i) {
        const Knot& knot = path[i];
        // The direction runs from the knot before to the knot after, which shares a bend between
        // both of its sides. At the ends the knot itself stands in for the missing neighbour.
        const Vector3 heading = path[std::min(i + 1, path.size() - 1)].Position - path[i > 0 ? i - 1 : 0].Position;
        const Vector3 left = Normalized(glm::cross(view.Forward, heading));
        const float halfWidth = SampleCurve(Widths, knot.Along, 0.0f) / 2;
        const Color color = SampleCurve(Colors, knot.Along, Color::White()) * tint;

        for (const Strand& strand : strands) {
            const Vector3 position = knot.Position + left * (strand.Side * halfWidth + strand.Pixels * pixel);
            const Vector2 uv = glm::mix(picture.UvMin, picture.UvMax, Vector2(knot.Along, (strand.Side + 1) / 2));
            const std::uint32_t corner = list.AddVertex(position, uv, color.WithAlpha(color.a * strand.Opacity));
            // Each knot adds one row of corners, joined to the row before; the first strand has
            // none to its right to join. With rows of 4 counted from 0, corner 9 closes the quad
            // 4, 5, 9, 8.
            if (i > 0 && &strand != strands.data()) list.AddQuad(corner - row - 1, corner - row, corner, corner - 1);
        }
    }
}

std::span<const RibbonRenderer::Knot> RibbonRenderer::Path() {
    struct Traced {
        std::vector<Knot> Path;
    };
    // All ribbons share this one buffer, so a path is good only until the next call.
    std::vector<Knot>& path = Lasting<Traced>().Path;
    path.clear();
    path.reserve(ExpectedKnots);
    Trace(path);
    return path;
}

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<RibbonRenderer>();
    fields.Add("points", &LineRenderer::points);
}

void LineRenderer::SetPositionCount(int count) {
    points.resize(std::max(count, 0));
    MarkChanged();
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    points.at(index) = position;
    MarkChanged();
}

void LineRenderer::Trace(std::vector<Knot>& path) {
    // A single point makes no band, and would divide by zero below. Three points get 0, 0.5 and 1,
    // whatever the distances between them.
    if (points.size() < 2) return;
    const Matrix4& toWorld = GetTransform().LocalToWorld();
    for (std::size_t i = 0; i < points.size(); ++i) {
        path.push_back(
            {toWorld * Vector4(points[i], 1), static_cast<float>(i) / static_cast<float>(points.size() - 1)});
    }
}

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Inherit<RibbonRenderer>();
    fields.Add("lifetime", &TrailRenderer::Lifetime);
    fields.Add("wind", &TrailRenderer::Wind);
    fields.Add("wave", &TrailRenderer::Wave);
}

Extent TrailRenderer::Refresh() {
    const float now = Time::GameTime();
    // One mark past its time stays, so that the end can glide towards the next.
    while (marks.size() > 1 && now - marks[1].Time > Lifetime) {
        marks.erase(marks.begin());
    }
    if (marks.empty() || now - marks.back().Time >= 1 / MarksPerSecond) {
        // Room for a whole lifetime of marks, plus the one past its time and the new one: 37 for
        // half a second.
        marks.reserve(std::max(CeilToInt(Lifetime * MarksPerSecond), 0) + 2);
        marks.push_back({GetTransform().Position(), now});
    }
    // Comes last, since it traces the marks just changed.
    return RibbonRenderer::Refresh();
}

void TrailRenderer::Trace(std::vector<Knot>& path) {
    const float now = Time::GameTime();
    const float length = marks.empty() ? 0 : std::min(now - marks.front().Time, Lifetime);
    // Leaves when there are no marks, when the only ones are from this instant, or when the
    // lifetime is 0. Past here both `length` and `Lifetime` are above zero and can be divided by.
    if (!(length > 0)) return;

    Mark newer{GetTransform().Position(), now};
    path.push_back({newer.Position, 0});
    for (auto mark = marks.rbegin(); mark != marks.rend(); newer = *mark++) {
        // A mark of this instant lies at the head already, and would leave no time between the two
        // to interpolate over.
        if (mark->Time == now) continue;
        const float age = std::min(now - mark->Time, length);
        // Younger marks keep their own place; only one past its time slides. With a lifetime of 1
        // at time 10, marks at 9.02 and 8.98 put the end at time 9, halfway between them.
        const Vector3 place = Lerp(newer.Position, mark->Position, InverseLerp(newer.Time, mark->Time, now - age));
        // The sine depends on when the mark was made, so its phase stays fixed while the swing
        // grows with age, from 0 at the head to `Wave.x` at the full lifetime.
        const float ripple = Wave.x * age / Lifetime * std::sin(2 * Pi * Wave.y * (now - age));
        path.push_back({place + Vector3(Wind * age + Vector2(0, ripple), 0), age / length});
    }
}

void TrailRenderer::OnDisable() {
    Clear();
    Renderer::OnDisable();
}

} // namespace Engine
