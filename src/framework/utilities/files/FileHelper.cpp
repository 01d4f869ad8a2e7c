/*
 * Reads and writes files through C streams, wrapped in a File that closes itself and turns
 * failures into exceptions. Line reading runs through the ReadLines coroutine, on which
 * ReadAllLines and ContainsString are built. The plain writers empty the target and fill it in
 * place, whereas the Try writers go through TryReplace, which fills a temporary file first.
 */
#include "framework/utilities/files/FileHelper.h"

#include "framework/utilities/text/StringExtension.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include <unistd.h>

namespace Zeph::FileHelper {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// errno keeps the reason only until another library call changes it, so test a call's result at
// once.
void Check(bool succeeded, const std::string& path) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), path);
}

/// An open file that throws when anything fails.
class File {
public:
    File(const std::string& path, const char* mode) : path(path), stream(std::fopen(path.c_str(), mode)) {
        Check(stream != nullptr, path);
    }

    template <class Bytes>
    Bytes ReadToEnd() {
        Bytes bytes;
        typename Bytes::value_type block[BUFSIZ];
        // The elements must be one byte wide, since count is in bytes but advances a pointer to
        // elements. A short block doesn't end the loop; zero does, and that means either the end
        // or an error, which ferror then tells apart.
        while (const std::size_t count = std::fread(block, 1, sizeof block, stream.get())) {
            bytes.insert(bytes.end(), block, block + count);
        }
        Check(!std::ferror(stream.get()), path);
        return bytes;
    }

    /// The next line without its end; none when the file is through.
    std::optional<std::string> ReadLine() {
        std::string line;
        int c = ReadByte();
        // The end of the file counts as no line only when nothing precedes it: "a\n" holds one
        // line, "a\n\nb" holds three.
        if (c == EOF) return std::nullopt;
        for (; c != EOF && c != '\r' && c != '\n'; c = ReadByte()) {
            line += static_cast<char>(c);
        }
        // After a carriage return, one more byte is read. A line feed is swallowed as part of the
        // same ending; another byte goes back to start the next line. Pushing back EOF has no
        // effect.
        if (c == '\r' && (c = ReadByte()) != '\n') std::ungetc(c, stream.get());
        return line;
    }

    void SkipByteOrderMark() {
        // Call this before any other read, because a mismatch rewinds to the very start. The bytes
        // compare as unsigned since ReadByte gives 0 to 255, where a signed char would hold 0xEF
        // as -17. A file shorter than the mark mismatches on EOF.
        if (!std::ranges::all_of(ByteOrderMark, [this](unsigned char c) { return ReadByte() == c; })) {
            std::rewind(stream.get());
        }
    }

    void Write(std::span<const std::byte> bytes) {
        // The span is written as one item, so the result is 1 only if all of it went out. An empty
        // span would give 0 and look like a failure.
        Check(bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1, path);
        // Flushing here brings out errors such as a full disk, which would be lost in Closer,
        // where the result of fclose is dropped.
        Check(std::fflush(stream.get()) == 0, path);
    }

    // Needs Write's flush first: fsync covers what the system has received, not what still sits in
    // the stream's buffer.
    void FlushToDisk() { Check(fsync(fileno(stream.get())) == 0, path); }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    int ReadByte() {
        const int c = std::getc(stream.get());
        if (c == EOF) Check(!std::ferror(stream.get()), path);
        return c;
    }

    std::string path;
    std::unique_ptr<std::FILE, Closer> stream;
};

std::span<const std::byte> BytesOf(std::string_view text) {
    return std::as_bytes(std::span(text));
}

// Subtracting avoids the overflow that startIndex + count could cause. Of 10 bytes from index 8, a
// count of 2 fits and 3 doesn't; a start past the end leaves a negative remainder.
bool Fits(std::span<const std::uint8_t> bytes, int count, int startIndex) {
    return count >= 0 && startIndex >= 0 && count <= std::ssize(bytes) - startIndex;
}

/// Writes beside the file and renames over it, which the file system does in one step.
bool TryReplace(const std::string& path, std::span<const std::byte> bytes) {
    // The process id keeps two running copies out of each other's half-written files.
    const std::string temporary = path + "." + std::to_string(getpid()) + ".tmp";
    try {
        File file(temporary, "wb");
        file.Write(bytes);
        // The bytes must reach the disk before the rename, or a power cut could leave the final
        // name on incomplete content.
        file.FlushToDisk();
        std::filesystem::rename(temporary, path);
        return true;
    } catch (const std::exception&) {
        // Unwinding has closed the file by now, and the target still has its old content.
        std::remove(temporary.c_str());
        return false;
    }
}

// The path is taken by value so that the coroutine's frame owns it; a reference could dangle by
// the time a line is asked for. The open file lives in that frame too.
Sequence<std::string>::Pass ReadLines(std::string path) {
    File file(path, "rb");
    file.SkipByteOrderMark();
    while (std::optional<std::string> line = file.ReadLine()) {
        co_yield std::move(*line);
    }
}

} // namespace

bool Exists(const std::string& path) {
    // The error code overload makes a path that can't be examined answer false instead of
    // throwing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

std::string ReadAllText(const std::string& path) {
    File file(path, "rb");
    file.SkipByteOrderMark();
    return file.ReadToEnd<std::string>();
}

std::vector<std::uint8_t> ReadAllBytes(const std::string& path) {
    return File(path, "rb").ReadToEnd<std::vector<std::uint8_t>>();
}

std::vector<std::string> ReadAllLines(const std::string& path) {
    std::vector<std::string> lines;
    for (std::string& line : GetFileByLines(path)) {
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> GetLinesFromFile(const std::string& path) {
    return ReadAllLines(path);
}

Sequence<std::string> GetFileByLines(std::string path) {
    // The lambda starts a new ReadLines, with its own File, each time it is called.
    return Sequence<std::string>([path = std::move(path)] { return ReadLines(path); });
}

bool ContainsString(const std::string& path, std::string_view searched) {
    return ContainsString(path, std::vector{std::string(searched)});
}

bool ContainsString(const std::string& path, std::span<const std::string> searched) {
    for (const std::string& line : GetFileByLines(path)) {
        // Lines come without their endings, so a text containing a line feed is never found. An
        // empty text matches the first line, but not a file without lines.
        if (std::ranges::any_of(searched, [&](const auto& text) { return line.find(text) != line.npos; })) return true;
    }
    return false;
}

void WriteAllText(const std::string& path, std::string_view text) {
    File(path, "wb").Write(BytesOf(text));
}

void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    File(path, "wb").Write(std::as_bytes(bytes));
}

void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, int count, int startIndex) {
    if (!Fits(bytes, count, startIndex)) throw std::invalid_argument("The range lies outside the bytes.");
    WriteAllBytes(path, bytes.subspan(startIndex, count));
}

void WriteAllLines(const std::string& path, std::span<const std::string> lines) {
    // Without the special case, an empty list would leave a lone line feed, which reads back as
    // one empty line.
    WriteAllText(path, lines.empty() ? "" : StringExtension::Join(lines, "\n") + "\n");
}

void WriteLinesToFile(std::span<const std::string> lines, const std::string& path) {
    // A final empty line doesn't survive reading back: "a" and "" are written as "a\n", which
    // holds one line.
    WriteAllText(path, StringExtension::Join(lines, "\n"));
}

void AppendText(const std::string& path, std::string_view text) {
    File(path, "ab").Write(BytesOf(std::string(text) + "\n"));
}

bool TryWriteAllText(const std::string& path, std::string_view text) {
    return TryReplace(path, BytesOf(text));
}

bool TryWriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes) {
    return TryReplace(path, std::as_bytes(bytes));
}

bool TryWriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, int count, int startIndex) {
    // Fits must come first, since subspan has undefined behaviour outside the bytes.
    return Fits(bytes, count, startIndex) && TryWriteAllBytes(path, bytes.subspan(startIndex, count));
}

} // namespace Zeph::FileHelper
