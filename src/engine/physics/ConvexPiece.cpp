#include "engine/physics/ConvexPiece.h"

#include <algorithm>

namespace Engine {
namespace {

/// Corners that span less than this area count as lying on one line.
constexpr float MinArea = 1e-5f;

/// Positive when the way from a over b to c turns left.
float SignedArea(Vector2 a, Vector2 b, Vector2 c) {
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

float SignedArea(std::span<const Vector2> outline) {
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i) {
        area += SignedArea(outline[0], outline[i - 1], outline[i]);
    }
    return area;
}

/// A corner between its two neighbours.
std::array<Vector2, 3> CornerAt(std::span<const Vector2> outline, size_t index) {
    const size_t count = outline.size();
    return {outline[(index + count - 1) % count], outline[index], outline[(index + 1) % count]};
}

float TurnAt(std::span<const Vector2> outline, size_t index) {
    const auto [before, corner, after] = CornerAt(outline, index);
    return SignedArea(before, corner, after);
}

bool IsOnePiece(std::span<const Vector2> outline, float winding) {
    if (outline.size() > ConvexPiece::MaxCorners) return false;
    for (size_t i = 0; i < outline.size(); ++i) {
        if (TurnAt(outline, i) * winding < MinArea) return false;
    }
    return true;
}

void AppendPiece(std::span<const Vector2> outline, std::vector<ConvexPiece>& pieces) {
    const float area = SignedArea(outline);
    if (std::abs(area) < MinArea) return;

    ConvexPiece& piece = pieces.emplace_back();
    piece.CornerCount = outline.size();
    if (area > 0) {
        std::ranges::copy(outline, piece.Corners.begin());
    } else {
        std::ranges::reverse_copy(outline, piece.Corners.begin());
    }
}

/// True when a corner of a counter-clockwise outline can be cut off without changing the rest.
bool IsEar(std::span<const Vector2> outline, size_t index) {
    const auto [a, b, c] = CornerAt(outline, index);
    const float area = SignedArea(a, b, c);
    if (area < MinArea) return area > -MinArea;

    return std::ranges::none_of(outline, [a = a, b = b, c = c](Vector2 point) {
        if (point == a || point == b || point == c) return false;
        return SignedArea(a, b, point) >= 0 && SignedArea(b, c, point) >= 0 && SignedArea(c, a, point) >= 0;
    });
}

} // namespace

void AppendConvexPieces(std::span<const Vector2> outline, std::vector<ConvexPiece>& pieces) {
    const float winding = SignedArea(outline) < 0 ? -1.0f : 1.0f;
    if (IsOnePiece(outline, winding)) {
        AppendPiece(outline, pieces);
        return;
    }

    std::vector<Vector2> rest(outline.begin(), outline.end());
    if (winding < 0) std::ranges::reverse(rest);

    // Only an outline that crosses itself runs out of ears.
    for (size_t index = 0; index < rest.size() && !IsOnePiece(rest, 1);) {
        if (IsEar(rest, index)) {
            AppendPiece(CornerAt(rest, index), pieces);
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
            index = 0;
        } else {
            ++index;
        }
    }
    if (IsOnePiece(rest, 1)) AppendPiece(rest, pieces);
}

} // namespace Engine
