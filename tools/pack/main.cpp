// sylva-pack PREFIX LARGEST PICTURE.png...
// Trims the pictures, packs them into the pages PREFIX-0.png, PREFIX-1.png... and prints the layout as JSON.
// A picture of more than LARGEST texels gets a page to itself, and so takes up memory only where it is shown.
// Every rectangle printed is x, y, width and height in texels from the top left.

#include <png.h>
#include <stb/stb_image.h>
#include <stb/stb_rect_pack.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int MaxPageSize = 4096;
// `PackPage` tries the widths 4096, 4032 and so on down to 64.
constexpr int PageWidthStep = 64;
/// Edge texels are repeated this far round each picture, so that filtering never reaches a neighbour.
constexpr int Gutter = 1;
// The side of the grid cells in which `FindPatches` looks for gaps.
constexpr int PatchSize = 32;
/// Patches cost triangles, so they must leave out at least this many texels each.
constexpr int LeastSavingPerPatch = 600;
// Alpha 0 and 1 count as not showing.
constexpr int FaintestAlpha = 2;

// Four bytes without padding in the order of RGBA data, which lets `Read` copy whole pictures with
// `memcpy` and `WritePng` hand over a row by the address of its first `R`.
struct Texel {
    std::uint8_t R, G, B, A;
};

// The right and bottom edges, X + Width and Y + Height, lie just outside. An area of 0 stands for
// no box.
struct Box {
    int X = 0, Y = 0, Width = 0, Height = 0;

    int Area() const { return Width * Height; }
};

// `Page` stays -1 until the picture has been placed, and that is what `PackPage` and `PackAll` go
// by. `PageX` and `PageY` are where the trimmed part begins, inside the gutter.
struct Picture {
    int Width = 0, Height = 0;
    std::vector<Texel> Texels;
    Box Trimmed;
    int Page = -1, PageX = 0, PageY = 0;

    // Does not check the range, so callers must keep or clamp x and y inside the picture.
    Texel At(int x, int y) const { return Texels[y * Width + x]; }
};

/// The smallest box round what shows inside `area`, with one texel to spare for filtering. Empty when nothing shows.
Box Trim(const Picture& picture, Box area) {
    const int right = area.X + area.Width, bottom = area.Y + area.Height;
    // Starts inside out, so that minX is still not below maxX at the end when nothing shows.
    int minX = right, minY = bottom, maxX = area.X, maxY = area.Y;
    // Looks one texel beyond the area as well, since something that shows there needs its spare
    // texel in here. For an area from x 32 to 64, a texel showing at 31 gives the column 32 to 33.
    for (int y = std::max(area.Y - 1, 0); y < std::min(bottom + 1, picture.Height); ++y) {
        for (int x = std::max(area.X - 1, 0); x < std::min(right + 1, picture.Width); ++x) {
            if (picture.At(x, y).A < FaintestAlpha) continue;
            minX = std::min(minX, std::max(x - 1, area.X));
            minY = std::min(minY, std::max(y - 1, area.Y));
            // One step reaches the excluded edge and the other adds the spare texel. A lone texel
            // at 10 gives 9 to 12, a width of 3, unless the area cuts it short.
            maxX = std::max(maxX, std::min(x + 2, right));
            maxY = std::max(maxY, std::min(y + 2, bottom));
        }
    }
    return minX < maxX ? Box{minX, minY, maxX - minX, maxY - minY} : Box{};
}

Picture Read(const char* path) {
    Picture picture;
    // The size of a texel, 4, asks for four channels whatever the file holds.
    stbi_uc* data = stbi_load(path, &picture.Width, &picture.Height, nullptr, sizeof(Texel));
    if (!data) throw std::runtime_error(std::string(path) + ": " + stbi_failure_reason());
    picture.Texels.resize(picture.Width * picture.Height);
    std::memcpy(picture.Texels.data(), data, picture.Texels.size() * sizeof(Texel));
    stbi_image_free(data);

    picture.Trimmed = Trim(picture, {0, 0, picture.Width, picture.Height});
    // A picture in which nothing shows keeps one texel, so that it is packed and printed like the
    // others.
    if (picture.Trimmed.Area() == 0) picture.Trimmed = {0, 0, 1, 1};
    // A larger picture could never be placed, and `PackAll` goes on until none is left. With a
    // gutter on both sides, the longest side that passes is 4094.
    if (std::max(picture.Trimmed.Width, picture.Trimmed.Height) + 2 * Gutter > MaxPageSize) {
        throw std::runtime_error(std::string(path) + " is larger than a page");
    }
    return picture;
}

/// Boxes that cover all that shows and skip the wide gaps, since a transparent texel costs as much to draw as any.
std::vector<Box> FindPatches(const Picture& picture) {
    const Box& whole = picture.Trimmed;
    const int right = whole.X + whole.Width, bottom = whole.Y + whole.Height;
    std::vector<Box> patches;
    int covered = 0;
    for (int y = whole.Y; y < bottom; y += PatchSize) {
        const int height = std::min(PatchSize, bottom - y);
        // The area serves as a truth value: 0 when nothing shows in the cell.
        const auto shows = [&](int x) { return Trim(picture, {x, y, std::min(PatchSize, right - x), height}).Area(); };
        for (int x = whole.X; x < right; x += PatchSize) {
            const int start = x;
            // Joins neighbouring cells into one run. If those at 0 and 32 show and the one at 64
            // does not, x stops at 64, the run spans 0 to 64, and the outer loop goes on at 96.
            while (x < right && shows(x)) {
                x += PatchSize;
            }
            if (x == start) continue;

            const Box run = Trim(picture, {start, y, std::min(x, right) - start, height});
            covered += run.Area();
            // A run that continues a patch exactly, with the same left edge and width and no gap
            // between, makes it taller instead of costing another patch.
            const auto above = std::ranges::find_if(patches, [&](const Box& patch) {
                return patch.X == run.X && patch.Width == run.Width && patch.Y + patch.Height == run.Y;
            });
            if (above != patches.end()) {
                above->Height += run.Height;
            } else {
                patches.push_back(run);
            }
        }
    }
    // Four patches must leave out 2400 texels between them, or the list comes back empty.
    if (whole.Area() - covered < LeastSavingPerPatch * std::ssize(patches)) patches.clear();
    return patches;
}

/// The largest box that lets nothing through, even when it is filtered.
Box FindSolid(const Picture& picture) {
    // A texel is solid when it and its four direct neighbours are opaque. At the border, clamping
    // makes it stand in for the neighbour that is not there.
    const auto isSolid = [&](int x, int y) {
        const auto opaque = [&](int dx, int dy) {
            return picture.At(std::clamp(x + dx, 0, picture.Width - 1), std::clamp(y + dy, 0, picture.Height - 1)).A ==
                   255;
        };
        return opaque(0, 0) && opaque(-1, 0) && opaque(1, 0) && opaque(0, -1) && opaque(0, 1);
    };

    // Row by row, the largest rectangle under the bar chart of how far each column has been solid.
    Box best;
    // The extra column always has height 0, which empties `rising` at the end of each row.
    // `rising` holds columns whose heights increase strictly from bottom to top.
    std::vector<int> heights(picture.Width + 1), rising;
    for (int y = 0; y < picture.Height; ++y) {
        rising.clear();
        for (int x = 0; x <= picture.Width; ++x) {
            heights[x] = x < picture.Width && isSolid(x, y) ? heights[x] + 1 : 0;
            // A bar at least as high as the new one cannot reach past x, so its widest box is
            // measured now, starting just after the lower bar beneath it. Heights 2, 3, 1 give, at
            // the third column, 3 by 1 and then 2 by 2, an area of 4.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (const Box box{left, y + 1 - height, x - left, height}; box.Area() > best.Area()) best = box;
            }
            rising.push_back(x);
        }
    }
    return best;
}

// `Rects` has just the rectangles that found a place, `Used` is the corner of the page they take
// up, and `Complete` tells whether all of them fitted.
struct Layout {
    std::vector<stbrp_rect> Rects;
    Box Used;
    bool Complete = false;
};

// Takes a copy, because the packer writes positions into the rectangles and `PackPage` tries the
// same ones at many widths.
Layout Pack(std::vector<stbrp_rect> rects, int width) {
    stbrp_context context;
    // With as many nodes as the page is wide, the packer need not round widths up.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&context, width, MaxPageSize, nodes.data(), width);
    Layout layout;
    layout.Complete = stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        layout.Rects.push_back(rect);
        layout.Used.Width = std::max(layout.Used.Width, rect.x + rect.w);
        layout.Used.Height = std::max(layout.Used.Height, rect.y + rect.h);
    }
    return layout;
}

/// The page of the next large picture; then the smallest that holds all the others, or else one full page.
Layout PackPage(const std::vector<Picture>& pictures, int largestShared) {
    std::vector<stbrp_rect> rects;
    for (int i = 0; i < std::ssize(pictures); ++i) {
        const Box& box = pictures[i].Trimmed;
        if (pictures[i].Page >= 0) continue;
        // The index travels as the id, by which `WritePage` and `PackAll` find the picture again.
        rects.push_back({i, box.Width + 2 * Gutter, box.Height + 2 * Gutter, 0, 0, 0});
        if (box.Area() <= largestShared) continue;
        // Drops the smaller ones gathered so far; they keep page -1 and wait for a later round.
        rects = {rects.back()};
        break;
    }
    Layout best = Pack(rects, MaxPageSize);
    for (int width = MaxPageSize - PageWidthStep; width > 0; width -= PageWidthStep) {
        Layout layout = Pack(rects, width);
        // A narrower layout must hold everything to replace the widest one. If nothing holds
        // everything, the full-width page stands, and what it left out goes to the next.
        if (layout.Complete && (!best.Complete || layout.Used.Area() < best.Used.Area())) best = std::move(layout);
    }
    return best;
}

void WritePng(const std::string& path, const std::vector<Texel>& texels, int width, int height) {
    const auto fail = [](png_struct*, const char* reason) { throw std::runtime_error(reason); };
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path);
    png_struct* png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, fail, nullptr);
    png_info* info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // "Same as the row above" suits skies and flat shapes, and is the quickest filter to undo.
    png_set_filter(png, PNG_FILTER_TYPE_DEFAULT, PNG_FILTER_UP);
    png_set_compression_strategy(png, Z_DEFAULT_STRATEGY);
    png_set_compression_level(png, Z_BEST_COMPRESSION);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        png_write_row(png, &texels[y * width].R);
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing writes out what is still buffered, so a full disk may not show until here.
    if (std::fclose(file) != 0) throw std::runtime_error("cannot write " + path);
}

void WritePage(const std::string& path, const Layout& layout, const std::vector<Picture>& pictures) {
    // Starts as transparent black, which remains wherever no rectangle lies.
    std::vector<Texel> page(layout.Used.Area());
    for (const stbrp_rect& rect : layout.Rects) {
        const Picture& picture = pictures[rect.id];
        const Box& box = picture.Trimmed;
        for (int y = 0; y < rect.h; ++y) {
            for (int x = 0; x < rect.w; ++x) {
                // Clamping repeats the edge into the gutter. For a box 10 wide the rectangle is 12
                // wide: x 0 and 1 both read column 0, and x 10 and 11 both read column 9.
                page[(rect.y + y) * layout.Used.Width + rect.x + x] =
                    picture.At(box.X + std::clamp(x - Gutter, 0, box.Width - 1),
                               box.Y + std::clamp(y - Gutter, 0, box.Height - 1));
            }
        }
    }
    WritePng(path, page, layout.Used.Width, layout.Used.Height);
}

void Print(const Box& box) {
    std::printf("[%d,%d,%d,%d]", box.X, box.Y, box.Width, box.Height);
}

// The trimmed, solid and patch boxes are in texels of the untrimmed picture, while "at" is on the
// page. A patch therefore lies on the page at "at" plus its own corner minus the trimmed one.
void Print(const Picture& picture) {
    std::printf(R"({"page":%d,"at":[%d,%d],"size":[%d,%d],"trimmed":)", picture.Page, picture.PageX, picture.PageY,
                picture.Width, picture.Height);
    Print(picture.Trimmed);
    std::printf(R"(,"solid":)");
    Print(FindSolid(picture));
    std::printf(R"(,"patches":[)");
    const std::vector<Box> patches = FindPatches(picture);
    for (const Box& patch : patches) {
        if (&patch != patches.data()) std::printf(",");
        Print(patch);
    }
    std::printf("]}");
}

void PackAll(const std::string& prefix, int largestShared, std::vector<Picture> pictures) {
    std::printf(R"({"pages":[)");
    for (int page = 0; std::ranges::count(pictures, -1, &Picture::Page) > 0; ++page) {
        const Layout layout = PackPage(pictures, largestShared);
        for (const stbrp_rect& rect : layout.Rects) {
            Picture& picture = pictures[rect.id];
            // Takes the picture out of the next round; without this the loop would not end.
            picture.Page = page;
            picture.PageX = rect.x + Gutter;
            picture.PageY = rect.y + Gutter;
        }
        WritePage(prefix + "-" + std::to_string(page) + ".png", layout, pictures);
        std::printf("%s[%d,%d]", page ? "," : "", layout.Used.Width, layout.Used.Height);
    }
    std::printf(R"(],"sprites":[)");
    for (const Picture& picture : pictures) {
        if (&picture != pictures.data()) std::printf(",");
        Print(picture);
    }
    std::printf("]}\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fputs("usage: sylva-pack PREFIX LARGEST PICTURE.png...\n", stderr);
        return 2;
    }
    try {
        std::vector<Picture> pictures;
        for (int i = 3; i < argc; ++i) {
            // All pictures are read before anything is printed, so an unreadable one leaves the
            // standard output empty.
            pictures.push_back(Read(argv[i]));
        }
        PackAll(argv[1], std::stoi(argv[2]), std::move(pictures));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
