/*
 * Decodes a PNG through libpng, row by row. The constructor opens the file, reads the header and
 * sets the conversions to eight-bit colour with alpha; `ReadRows` goes on from the row where the
 * last call stopped. Errors in libpng leave through `Fail` as a DataError.
 */
#include "engine/graphics/PngReader.h"

#include "engine/assets/Resources.h"
#include "engine/base/Errors.h"
#include "engine/graphics/Texture.h"

#include <png.h>

namespace Engine {

struct PngReader::Stream {
    ~Stream() {
        png_destroy_read_struct(&Png, &Info, nullptr);
        if (File) std::fclose(File);
    }

    // libpng must not get control back after an error, so this throws. The error pointer is the
    // `Stream` given when `Png` was created.
    [[noreturn]] static void Fail(png_struct* png, const char* reason) {
        throw DataError("Cannot read " + static_cast<Stream*>(png_get_error_ptr(png))->Name + ": " + reason);
    }

    // Initialised in this order: `File` opens by `Name`, and `Info` needs `Png`.
    std::string Name;
    std::FILE* File = std::fopen(Resources::Locate(Name).c_str(), "rb");
    png_struct* Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &Fail, nullptr);
    png_info* Info = png_create_info_struct(Png);
};

PngReader::PngReader(const std::string& resourceFile) : stream(std::make_unique<Stream>(resourceFile)) {
    png_struct* const png = stream->Png;
    if (!stream->File) Stream::Fail(png, "there is no such file");
    png_init_io(png, stream->File);
    png_read_info(png, stream->Info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Adds alpha only to pictures that have none.
    png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
    width = static_cast<int>(png_get_image_width(png, stream->Info));
    height = static_cast<int>(png_get_image_height(png, stream->Info));
}

PngReader::~PngReader() = default;

void PngReader::ReadRows(std::span<std::uint8_t> rows) {
    const std::size_t rowSize = width * sizeof(Color32);
    for (std::size_t start = 0; start + rowSize <= rows.size(); start += rowSize) {
        png_read_row(stream->Png, &rows[start], nullptr);
    }
    Premultiply(rows);
}

} // namespace Engine
