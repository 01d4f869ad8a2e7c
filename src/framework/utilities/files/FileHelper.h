#pragma once

#include "framework/utilities/collections/Sequence.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Whole-file reads and writes. Text is UTF-8; a leading byte-order mark is skipped and none is written.
/// Everything but the Try… writers reports failure by throwing std::system_error.
namespace Zeph::FileHelper {

bool Exists(const std::string& path);

std::string ReadAllText(const std::string& path);
std::vector<std::uint8_t> ReadAllBytes(const std::string& path);

/// A line ends at a line feed, a carriage return or both, and is handed out without them.
std::vector<std::string> ReadAllLines(const std::string& path);
std::vector<std::string> GetLinesFromFile(const std::string& path);

/// The lines one at a time. The file is not opened until the first of them is asked for.
Sequence<std::string> GetFileByLines(std::string path);

/// Whether a single line holds the text, or any of the texts.
bool ContainsString(const std::string& path, std::string_view searched);
bool ContainsString(const std::string& path, std::span<const std::string> searched);

void WriteAllText(const std::string& path, std::string_view text);
void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);

/// Throws std::invalid_argument, with the file untouched, when the range lies outside the bytes.
void WriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, int count, int startIndex = 0);

/// Writes a line feed after every line.
void WriteAllLines(const std::string& path, std::span<const std::string> lines);

/// Writes a line feed between the lines and none after the last.
void WriteLinesToFile(std::span<const std::string> lines, const std::string& path);

/// Adds the text and a line feed to the end of the file, which is created if need be.
void AppendText(const std::string& path, std::string_view text);

/// The Try… writers replace the file whole or not at all: after a failure, a kill or a power cut it holds either the
/// old bytes or the new. They answer false rather than throw, and log nothing.
bool TryWriteAllText(const std::string& path, std::string_view text);
bool TryWriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes);
bool TryWriteAllBytes(const std::string& path, std::span<const std::uint8_t> bytes, int count, int startIndex = 0);

} // namespace Zeph::FileHelper
