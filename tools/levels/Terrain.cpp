#include "levels/Terrain.h"

#include "engine/base/Random.h"

namespace Sylva::Levels {

namespace {

/// A family of pieces that are stretched a little to fill a length: Face1, Face2, Face3 and the short Face4, say.
struct Strip {
    std::string_view Name;
    float Width;
    float ShortWidth;
};

constexpr int StripVariants = 3;
constexpr Strip Faces{"Face", 3.6f, 1.6f};
constexpr Strip Turfs{"Turf", 4, 1.5f};
constexpr std::array IslandWidths{2.0f, 3.5f, 6.0f};
constexpr std::array LedgeWidths{2.5f, 4.5f};
constexpr float GirderWidth = 2;
constexpr float FaceDepth = 5;
constexpr float CapWidth = 1.4f;

/// The camera zooms for the platform origins within 13 units ahead, so a long surface needs several.
constexpr float LongestCollider = 10;
/// How far a piece may be stretched before two take its place, and by how much those overlap.
constexpr float MostStretch = 1.3f;
constexpr float PlatformOverlap = 1.2f;
/// Ends that are this near each other meet.
constexpr float Touching = 0.01f;
/// The body's top edge hides behind the turf.
constexpr float BodyDrop = 0.1f;
constexpr float BodyOverlap = 0.03f;

/// How far inside an end of the ground each part stops.
struct Insets {
    float Body, Face, Turf;
};

constexpr Insets AtCliff{0.35f, 0.75f, 0.2f};
constexpr Insets AtJoint{-BodyOverlap, 0, 0};
constexpr Insets AtWall{-0.6f, -0.5f, -0.08f};

class TerrainBuilder {
public:
    explicit TerrainBuilder(const Level& level) : level(level) {}

    std::vector<Placement> Build() {
        for (const Surface& surface : level.Surfaces) {
            // Seeded by place, so that editing one stretch leaves the looks of the others alone.
            random = RandomSource(static_cast<std::uint64_t>(RoundToInt(surface.From.x * 16 + surface.From.y)));
            switch (surface.Kind) {
            case SurfaceKind::Ground: AddGround(surface); break;
            case SurfaceKind::Island: AddPlatform(surface, "Island", IslandWidths); break;
            case SurfaceKind::Ledge: AddPlatform(surface, "Ledge", LedgeWidths); break;
            case SurfaceKind::Metal: AddMetal(surface); break;
            }
        }
        return std::move(pieces);
    }

private:
    /// `side` is -1 for the left end and 1 for the right.
    static Vector2 EndOf(const Surface& surface, int side) { return side < 0 ? surface.From : surface.To; }

    /// How much longer the surface is than its width.
    static float Slant(const Surface& surface) { return std::hypot(1.0f, surface.Gradient()); }

    /// Calls `add(middle, width)` for each of `count` equal parts of a span.
    template <class Add>
    static void Divide(float from, float to, int count, Add add) {
        const float width = (to - from) / count;
        for (int i = 0; i < count; ++i) {
            add(from + width * (i + 0.5f), width);
        }
    }

    /// The surface of the same kind that meets an end of this one, or null.
    const Surface* Beside(const Surface& surface, int side) const {
        const auto found = std::ranges::find_if(level.Surfaces, [&](const Surface& other) {
            return other.Kind == surface.Kind && std::abs(EndOf(other, -side).x - EndOf(surface, side).x) < Touching;
        });
        return found == level.Surfaces.end() ? nullptr : &*found;
    }

    const Insets& InsetsAt(const Surface& surface, int side) const {
        const Surface* other = Beside(surface, side);
        const float step = other ? EndOf(*other, -side).y - EndOf(surface, side).y : -Infinity;
        return step < -Touching ? AtCliff : step > Touching ? AtWall : AtJoint;
    }

    /// The x of the first drop to one side.
    float CliffBeyond(const Surface& surface, int side) const {
        return &InsetsAt(surface, side) == &AtCliff ? EndOf(surface, side).x
                                                    : CliffBeyond(*Beside(surface, side), side);
    }

    float EitherWay() { return random.Range(0, 2) == 0 ? -1 : 1; }

    void Show(std::string_view name, Vector2 position, Vector2 scale, float angle = 0) {
        pieces.push_back({.Path = level.Regional(name), .Position = position, .Scale = scale, .Angle = angle});
    }

    void Collide(const Surface& surface, std::string_view name, float x, Vector2 scale, float angle = 0) {
        pieces.push_back(
            {.Path = Format("Ground/{0}", name), .Position = surface.At(x), .Scale = scale, .Angle = angle});
        if (!surface.Zooms) {
            pieces.back().Components = {{"Platform", R"({"doNotIncludeInDynamicCameraScaleProcess":true})"}};
        }
    }

    template <class Add>
    static void ForEachCollider(const Surface& surface, Add add) {
        Divide(surface.From.x, surface.To.x, CeilToInt(surface.Width() / LongestCollider), add);
    }

    void AddGround(const Surface& surface) {
        const float gradient = surface.Gradient();
        ForEachCollider(surface, [&](float x, float width) {
            const std::string_view name = gradient == 0 ? "Solid" : gradient > 0 ? "SlopeUp" : "SlopeDown";
            Collide(surface, name, x, {width, gradient == 0 ? 1 : width * std::abs(gradient)});
        });

        const Insets& left = InsetsAt(surface, -1);
        const Insets& right = InsetsAt(surface, 1);
        AddBody(surface.At(surface.From.x + left.Body), surface.At(surface.To.x - right.Body));
        AddStrip(surface, Turfs, surface.From.x + left.Turf, surface.To.x - right.Turf);

        if (gradient != 0) {
            for (const int side : {-1, 1}) {
                BackSlope(surface, side);
            }
        }
        // A tilted face swings its foot uphill, where it must not stick out of a cliff.
        const float swing = FaceDepth * gradient / Slant(surface);
        AddStrip(surface, Faces, std::max(surface.From.x + left.Face, CliffBeyond(surface, -1) + AtCliff.Face - swing),
                 std::min(surface.To.x - right.Face, CliffBeyond(surface, 1) - AtCliff.Face - swing));

        for (const int side : {-1, 1}) {
            if (&InsetsAt(surface, side) != &AtCliff) continue;
            const Vector2 end = EndOf(surface, side);
            Show("Cliff", end - Vector2(0, std::max(0.0f, gradient * side) * CapWidth * 0.7f), {-side, 1});
            Show("Lip", end, {-side, 1}, surface.Angle());
        }
    }

    /// Upright stones under an end of a slope, where its tilted faces leave a wedge bare.
    void BackSlope(const Surface& surface, int side) {
        const bool atCliff = &InsetsAt(surface, side) == &AtCliff;
        const float half = Faces.ShortWidth / 2;
        const float first = atCliff ? AtCliff.Face + half : half / 2;
        for (int i = 0; i < (atCliff ? 2 : 1); ++i) {
            const float inset = first + i * Faces.ShortWidth;
            if (inset + CapWidth > surface.Width()) return;
            const Vector2 top = surface.At(EndOf(surface, side).x - side * inset);
            Show("Face4", top - Vector2(0, std::abs(surface.Gradient()) * half * 1.3f), {EitherWay(), 1});
        }
    }

    void AddBody(Vector2 from, Vector2 to) {
        const Vector2 low = (from.y <= to.y ? from : to) - Vector2(0, BodyDrop);
        Show("Body", {from.x, low.y + BodyOverlap}, {to.x - from.x, 1});
        if (from.y != to.y) Show("Wedge", low, (to - from) * (from.y < to.y ? 1.0f : -1.0f));
    }

    void AddStrip(const Surface& surface, const Strip& strip, float from, float to) {
        const float length = (to - from) * Slant(surface);
        if (length < strip.ShortWidth / 4) return;
        const bool isShort = length < strip.ShortWidth * MostStretch * 2 && std::abs(length - strip.Width) > 0.8f;
        const float natural = isShort ? strip.ShortWidth : strip.Width;
        int variant = random.Range(0, StripVariants);
        Divide(from, to, std::max(1, RoundToInt(length / natural)), [&](float x, float width) {
            variant = (variant + random.Range(1, StripVariants)) % StripVariants;
            Show(Format("{0}{1}", strip.Name, 1 + (isShort ? StripVariants : variant)), surface.At(x),
                 {EitherWay() * width * Slant(surface) / natural, 1}, surface.Angle());
        });
    }

    /// An island or a ledge: the piece that fits best, or a row of overlapping ones.
    void AddPlatform(const Surface& surface, std::string_view name, std::span<const float> widths) {
        const float span = surface.Width() - PlatformOverlap;
        const int count = std::max(1, CeilToInt(span / (widths.back() * MostStretch - PlatformOverlap)));
        const float width = span / count + PlatformOverlap;
        const auto best =
            std::ranges::min_element(widths, {}, [&](float own) { return std::abs(std::log(width / own)); });
        const std::string piece = Format("{0}{1}", name, best - widths.begin() + 1);
        Divide(surface.From.x + PlatformOverlap / 2, surface.To.x - PlatformOverlap / 2, count, [&](float x, float) {
            Show(piece, surface.At(x), {EitherWay() * width / *best, 1});
            Collide(surface, surface.Kind == SurfaceKind::Island ? piece : "Ledge", x, {width, 1});
        });
    }

    void AddMetal(const Surface& surface) {
        const float slant = Slant(surface);
        ForEachCollider(surface, [&](float x, float width) {
            Collide(surface, "Metal", x, {width * slant, 1}, surface.Angle());
        });

        constexpr float BehindTheEnds = 0.25f;
        const int count = std::max(1, RoundToInt(surface.Width() * slant / GirderWidth));
        Divide(surface.From.x + BehindTheEnds, surface.To.x - BehindTheEnds, count, [&](float x, float width) {
            Show("Girder", surface.At(x), {width * slant / GirderWidth, 1}, surface.Angle());
        });
        for (const int side : {-1, 1}) {
            Show("GirderEnd", EndOf(surface, side), {-side, 1}, surface.Angle());
        }
    }

    const Level& level;
    RandomSource random;
    std::vector<Placement> pieces;
};

} // namespace

std::vector<Placement> BuildTerrain(const Level& level) {
    return TerrainBuilder(level).Build();
}

} // namespace Sylva::Levels
