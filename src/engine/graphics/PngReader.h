#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Engine {

/// Reads a baked picture a few rows at a time, since a whole atlas page would double the memory that it takes up.
/// Throws DataError when the file is missing or damaged.
class PngReader {
public:
    explicit PngReader(const std::string& resourceFile);
    ~PngReader();

    int Width() const { return width; }
    int Height() const { return height; }

    /// Fills the buffer with the next rows, as many as it holds, in the format `Rgba`.
    void ReadRows(std::span<std::uint8_t> rows);

private:
    struct Stream;

    std::unique_ptr<Stream> stream;
    int width = 0;
    int height = 0;
};

} // namespace Engine
