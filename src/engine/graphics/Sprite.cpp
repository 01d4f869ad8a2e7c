/*
 * Loads sprites from baked atlases and cuts them into quads for drawing. `SpriteAtlas::Load`
 * parses the JSON, turns its top-down rectangles into bottom-up quads and shares the page
 * textures; `Sprite::Load` copies one sprite out of such an atlas. `Sprite::Fill` runs `CutAxis`
 * once for the rows and, within each row, once for the columns. Pages are remembered weakly and
 * requested atlases strongly, both for as long as their `Lasting` maps exist.
 */
#include "engine/graphics/Sprite.h"

#include "engine/assets/Catalog.h"
#include "engine/assets/Resources.h"
#include "engine/base/Json.h"

namespace Engine {
namespace {

/// An atlas as the bake writes it. Rectangles are texels from the top left of the picture as it was drawn.
struct AtlasFile {
    struct Entry {
        static void Describe(Fields<Entry>& fields) {
            fields.Add("page", &Entry::Page).Add("at", &Entry::At).Add("size", &Entry::Size);
            fields.Add("trimmed", &Entry::Trimmed).Add("patches", &Entry::Patches).Add("solid", &Entry::Solid);
            fields.Add("pivot", &Entry::Pivot).Add("ppu", &Entry::PixelsPerUnit).Add("border", &Entry::Border);
        }

        int Page = 0;
        /// Where the top left of `Trimmed` lies in the page.
        Vector2 At;
        Vector2 Size;
        Rect Trimmed;
        std::vector<Rect> Patches;
        Rect Solid;
        Vector2 Pivot;
        float PixelsPerUnit = 0;
        Vector4 Border;
    };

    static void Describe(Fields<AtlasFile>& fields) {
        fields.Add("pages", &AtlasFile::PageSizes).Add("sprites", &AtlasFile::Sprites);
    }

    std::vector<Vector2> PageSizes;
    std::map<std::string, Entry> Sprites;
};

/// Sprites may outlive their atlas; one that is loaded again must share its pages with them.
std::shared_ptr<Texture> SharePage(const std::string& file, glm::ivec2 size) {
    struct Pages {
        std::map<std::string, std::weak_ptr<Texture>> ByFile;
    };
    // Held weakly, so a page goes with the last sprite that uses it; the expired entry is filled
    // anew at the next request.
    std::weak_ptr<Texture>& known = Lasting<Pages>().ByFile[file];
    std::shared_ptr<Texture> page = known.lock();
    if (!page) known = page = std::make_shared<Texture>(size.x, size.y, file);
    return page;
}

/// An atlas that is not among the resources is asked for, once, and is found from the time of the answer on.
std::shared_ptr<SpriteAtlas> FindAtlas(std::string_view tag) {
    if (auto atlas = Resources::Load<SpriteAtlas>(tag)) return atlas;

    struct Requested : std::map<std::string, std::shared_ptr<SpriteAtlas>> {};
    const auto [entry, isNew] = Lasting<Requested>().try_emplace(std::string(tag));
    std::shared_ptr<SpriteAtlas>& answer = entry->second;
    // The callback keeps a reference into the map, which stays valid because a std::map does not
    // move its entries when others are added. An answer given at once is returned by this very
    // call; until there is one, the result is null.
    if (isNew) Catalog::AtlasRequested()(entry->first, [&answer](auto atlas) { answer = std::move(atlas); });
    return answer;
}

// Flips y for the place but not for the page, so `UvMin.y` is the larger v. With a height of 100,
// a trimmed part at (10, 20) sized 50 by 60 and `At` (200, 300), the place runs from (10, 20) to
// (60, 80) and the texels from (200, 360) to (250, 300).
SpriteQuad ToQuad(const AtlasFile::Entry& entry, Rect part, Vector2 pageSize) {
    const Vector2 topLeft = entry.At + part.Min() - entry.Trimmed.Min();
    return {{part.x, entry.Size.y - part.Max().y},
            {part.Max().x, entry.Size.y - part.y},
            (topLeft + Vector2(0, part.height)) / pageSize,
            (topLeft + Vector2(part.width, 0)) / pageSize};
}

/// A stretch of one axis.
struct Span {
    float From, To;
};

/// Cuts one axis of a rectangle into strips and calls `visit(place, uv)` for each.
template <class Visit>
void CutAxis(const Sprite& sprite, int axis, SpriteMode mode, Span place, float unitsPerTexel, float scroll,
             Visit visit) {
    // Draws only what the trimmed margins left, and shrinks the target by the same share. Texels 0
    // to 100 on a target of 0 to 10, trimmed to 20 to 80, give a place of 2 to 8.
    const auto strip = [&](Span target, Span texels) {
        const SpriteQuad& kept = sprite.Trimmed;
        const Span shown{std::max(texels.From, kept.Min[axis]), std::min(texels.To, kept.Max[axis])};
        // Drops strips without width, such as those of a border of 0, which would otherwise divide
        // by zero in `map`.
        if (!(shown.From < shown.To) || target.From == target.To) return;
        const auto map = [&](Span from, Span to) {
            return Span{Lerp(to.From, to.To, InverseLerp(from.From, from.To, shown.From)),
                        Lerp(to.From, to.To, InverseLerp(from.From, from.To, shown.To))};
        };
        visit(map(texels, target), map({kept.Min[axis], kept.Max[axis]}, {kept.UvMin[axis], kept.UvMax[axis]}));
    };

    // `Border` is left, bottom, right, top, so `axis + 2` is the opposite side.
    const float size = sprite.Size[axis], low = sprite.Border[axis], high = sprite.Border[axis + 2];
    if (mode == SpriteMode::Simple) return strip(place, {0, size});

    // Borders that do not fit shrink together.
    const float length = place.To - place.From;
    // Two borders of 20 texels at 0.01 units need 0.4; on a length of 0.2 the scale becomes 0.005,
    // each takes 0.1 and the middle is empty.
    const float borderScale = low + high > 0 ? std::min(unitsPerTexel, length / (low + high)) : 0;
    const Span middle{place.From + low * borderScale, place.To - high * borderScale};
    const Span source{low, size - high};
    strip({place.From, middle.From}, {0, low});
    strip({middle.To, place.To}, {source.To, size});

    const float tile = (source.To - source.From) * unitsPerTexel;
    // Without a tile width the count below would divide by zero, so such a sprite is treated as
    // sliced.
    if (mode == SpriteMode::Sliced || !(tile > 0)) {
        // Borders that meet stretch the one texel between them.
        return strip(middle, source.From < source.To ? source : Span{low - 0.5f, low + 0.5f});
    }
    // Starts at or before the middle so that no gap opens there. A middle of 0 to 2.5 with tiles
    // of 1 and a scroll of 0.25 starts at -0.25 and needs 3 tiles, cut to 0 to 0.75, 0.75 to 1.75
    // and 1.75 to 2.5.
    const float first = middle.From - Repeat(scroll, 1) * tile;
    const int count = CeilToInt((middle.To - first) / tile);
    for (int i = 0; i < count; ++i) {
        // Both ends come from the index rather than a running sum, so neighbouring tiles meet at
        // the same value.
        const float start = first + static_cast<float>(i) * tile, end = first + static_cast<float>(i + 1) * tile;
        const Span part{std::max(start, middle.From), std::min(end, middle.To)};
        strip(part, {low + (part.From - start) / unitsPerTexel, low + (part.To - start) / unitsPerTexel});
    }
}

} // namespace

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto atlas = FindAtlas(path.substr(0, slash));
    if (!atlas) return nullptr;
    // Without a slash, `npos + 1` wraps to 0 and the whole path serves as both atlas and name.
    const auto found = atlas->Sprites.find(path.substr(slash + 1));
    return found == atlas->Sprites.end() ? nullptr : std::make_shared<Sprite>(found->second);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit) {
    // Read before `texture` is moved from; it must not be null.
    const Vector2 size(texture->Width(), texture->Height());
    return std::make_shared<Sprite>(Sprite{.Page = std::move(texture),
                                           .Size = size,
                                           .Pivot = pivot,
                                           .PixelsPerUnit = pixelsPerUnit,
                                           .Trimmed = {{0, 0}, size, {0, 1}, {1, 0}}});
}

void Sprite::Fill(std::vector<SpriteQuad>& quads, SpriteMode mode, Vector2 min, Vector2 max, float unitsPerTexel,
                  Vector2 scroll) const {
    CutAxis(*this, 1, mode, {min.y, max.y}, unitsPerTexel, scroll.y, [&](Span y, Span v) {
        CutAxis(*this, 0, mode, {min.x, max.x}, unitsPerTexel, scroll.x, [&](Span x, Span u) {
            quads.push_back({{x.From, y.From}, {x.To, y.To}, {u.From, v.From}, {u.To, v.To}});
        });
    });
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view name) {
    const std::string stem = "Atlases/" + std::string(name);
    const auto text = Resources::ReadText(stem + ".json");
    if (!text) return nullptr;

    const auto file = FromJson<AtlasFile>(*text, {.Strict = true});
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [spriteName, entry] : file.Sprites) {
        // Throws std::out_of_range for a page number that the file does not list.
        const Vector2 pageSize = file.PageSizes.at(entry.Page);
        Sprite& sprite = atlas->Sprites[spriteName];
        sprite = {.Name = spriteName,
                  .Page = SharePage(stem + "-" + std::to_string(entry.Page) + ".png", pageSize),
                  .Size = entry.Size,
                  .Pivot = entry.Pivot,
                  .PixelsPerUnit = entry.PixelsPerUnit,
                  .Border = entry.Border,
                  .Trimmed = ToQuad(entry, entry.Trimmed, pageSize)};
        // Only the corners are kept; the conversion serves to measure them from the bottom left.
        const SpriteQuad solid = ToQuad(entry, entry.Solid, pageSize);
        sprite.Solid = Rect::FromCorners(solid.Min, solid.Max);
        for (const Rect& patch : entry.Patches) {
            sprite.Patches.push_back(ToQuad(entry, patch, pageSize));
        }
    }
    return atlas;
}

} // namespace Engine
