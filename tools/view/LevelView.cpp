/*
 * Builds a level's objects in the running engine and draws rulers onto a captured picture.
 * ShowLevel compiles the level's text to JSON, reads that back as map data and instantiates a
 * template for each entry. DrawRulers works on pixels alone, through Fill, which clips, and Write,
 * which draws numbers as small dot patterns.
 */
#include "LevelView.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/scene/Templates.h"
#include "framework/utilities/files/FileHelper.h"
#include "game/level/MapData.h"
#include "levels/LevelCompiler.h"

namespace Sylva {
namespace {

constexpr int Dot = 2;
constexpr int LabelEvery = 5;
/// Three dots by five, an octal digit a row.
constexpr int Digits[] = {075557, 026227, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};
constexpr int Minus = 000700;

// Clips to the picture, so callers may pass marks that start left of it or run over its edge. The
// right and bottom ends are exclusive.
void Fill(Screenshot& picture, int left, int top, int width, int height) {
    for (int y = std::max(top, 0); y < std::min(top + height, picture.Height); ++y) {
        for (int x = std::max(left, 0); x < std::min(left + width, picture.Width); ++x) {
            picture.Pixels[y * picture.Width + x] = {255, 255, 255, 255};
        }
    }
}

void Write(Screenshot& picture, int left, int top, int number) {
    for (const char character : ToText(number)) {
        const int dots = character == '-' ? Minus : Digits[character - '0'];
        for (int i = 0; i < 15; ++i) {
            // Bit 14 is the top left dot and bit 0 the bottom right one. For i = 7, the dot is in
            // column 1 of row 2, the very middle.
            if (dots >> (14 - i) & 1) Fill(picture, left + i % 3 * Dot, top + i / 3 * Dot, Dot, Dot);
        }
        left += 4 * Dot;
    }
}

} // namespace

std::vector<Vector2> ShowLevel(const std::string& file) {
    const std::string json = Levels::CompileLevel(FileHelper::ReadAllText(file), file, 0, Levels::Purpose::Fixture);
    std::vector<Vector2> places;
    for (const MapObject& entry : FromJson<MapData>(json).Objects) {
        if (const SceneObject* original = Templates::Find(entry.Path)) {
            Instantiate(*original, entry.Position, entry.Rotation).GetTransform().SetLocalScale(entry.Scale);
        } else {
            Log::Warning(Format("There is no template {0}", entry.Path));
        }
        // Kept even when the template is missing, so the result has one place for each entry of
        // the level.
        places.emplace_back(entry.Position);
    }
    return places;
}

void DrawRulers(Screenshot& picture, Rect world) {
    // This scale serves both axes, so the picture must have the proportions of the world's
    // rectangle, or the marks on the left edge will be off.
    const float pixels = picture.Width / world.width;
    for (int x = CeilToInt(world.x); x < world.Max().x; ++x) {
        const int at = RoundToInt((x - world.x) * pixels);
        Fill(picture, at, picture.Height - 3 * Dot, 1, 3 * Dot);
        if (x % LabelEvery == 0) Write(picture, at, picture.Height - 9 * Dot, x);
    }
    for (int y = CeilToInt(world.y); y < world.Max().y; ++y) {
        // Pixel rows count down from the top while y grows upwards, hence the distance from the
        // upper edge.
        const int at = RoundToInt((world.Max().y - y) * pixels);
        Fill(picture, 0, at, 3 * Dot, 1);
        if (y % LabelEvery == 0) Write(picture, 4 * Dot, at - 2 * Dot, y);
    }
}

} // namespace Sylva
