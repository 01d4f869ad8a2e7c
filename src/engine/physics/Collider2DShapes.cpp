/*
 * Turns each kind of collider into convex pieces, which are one or more core points with a radius
 * round them. Sizes stay in the object's own space, and the mapping brings in position, rotation
 * and scale when the pieces are made. The setters report the change so that physics can take up
 * the new shape.
 */
#include "engine/physics/Collider2D.h"

namespace Engine {
namespace {

/// A capsule with a shorter straight part than this is a circle.
constexpr float ShortestCore = 0.01f;

struct SharedOutline : std::vector<Vector2> {};

} // namespace

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("size", &BoxCollider2D::size).OnChange(&BoxCollider2D::NoteShapeChanged);
}

void BoxCollider2D::SetSize(Vector2 value) {
    size = value;
    NoteShapeChanged();
}

// The corners go round in order from the lower left: a size of {2, 1} starts at (-1, -0.5), then
// (1, -0.5).
void BoxCollider2D::AppendPieces(const Mapping& map, std::vector<ConvexPiece>& pieces) const {
    const Vector2 half = size / 2.0f;
    AppendConvexPieces(std::array{map(-half), map({half.x, -half.y}), map(half), map({-half.x, half.y})}, pieces);
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("radius", &CircleCollider2D::radius).OnChange(&CircleCollider2D::NoteShapeChanged);
}

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    NoteShapeChanged();
}

// A piece has a single radius, so uneven scales cannot make an ellipse: radius 0.5 under scales 2
// and 3 becomes 1.5.
void CircleCollider2D::AppendPieces(const Mapping& map, std::vector<ConvexPiece>& pieces) const {
    const float scale = std::max(glm::length(map.Right), glm::length(map.Up));
    pieces.push_back({{map.Origin}, 1, radius * scale});
}

void CapsuleCollider2D::Describe(Fields<CapsuleCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("size", &CapsuleCollider2D::size).OnChange(&CapsuleCollider2D::NoteShapeChanged);
}

void CapsuleCollider2D::SetSize(Vector2 value) {
    size = value;
    NoteShapeChanged();
}

void CapsuleCollider2D::AppendPieces(const Mapping& map, std::vector<ConvexPiece>& pieces) const {
    Vector2 along = map.Up * size.y;
    Vector2 across = map.Right * size.x;
    // Compared after mapping, so scale can turn the capsule: a size of {0.5, 1} stretched four
    // times in x is 2 by 1 and lies down.
    if (glm::length(along) < glm::length(across)) std::swap(along, across);

    const float width = glm::length(across);
    const float core = glm::length(along) - width;
    // This also catches a size of zero, whose direction could not be normalized below.
    if (core < ShortestCore) {
        pieces.push_back({{map.Origin}, 1, width / 2});
    } else {
        // An unscaled {0.5, 1} has a core of 0.5, so its two centres lie 0.25 either side of the
        // origin, with a radius of 0.25.
        const Vector2 toEnd = Normalized(along) * (core / 2);
        pieces.push_back({{map.Origin - toEnd, map.Origin + toEnd}, 2, width / 2});
    }
}

void PolygonCollider2D::Describe(Fields<PolygonCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("points", &PolygonCollider2D::points);
}

void PolygonCollider2D::AppendPieces(const Mapping& map, std::vector<ConvexPiece>& pieces) const {
    // The outline is kept between calls so that its memory is reused; resizing drops points left
    // from a longer one.
    SharedOutline& outline = Lasting<SharedOutline>();
    outline.resize(points.size());
    std::ranges::transform(points, outline.begin(), map);
    AppendConvexPieces(outline, pieces);
}

} // namespace Engine
