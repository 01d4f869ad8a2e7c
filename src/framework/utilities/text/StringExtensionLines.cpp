/*
 * Edits a list of text lines in place, finding them by a substring. Both replacing edits share one
 * forward walk, while inserting searches from the end and removing looks for a start and then an
 * end. When either of these last two finds no place, it logs that and leaves the lines as they
 * were.
 */
#include "framework/utilities/text/StringExtension.h"

#include "engine/base/Format.h"
#include "framework/runtime/logging/ZephLogger.h"

namespace Zeph::StringExtension {
namespace {

// An empty searched text is found in every line.
bool Holds(std::string_view line, std::string_view searched) {
    return line.find(searched) != std::string_view::npos;
}

template <class Edit>
void EditLinesHolding(std::vector<std::string>& lines, std::string_view searched, bool findAll, Edit edit) {
    for (std::string& line : lines) {
        if (!Holds(line, searched)) continue;
        edit(line);
        if (!findAll) return;
    }
}

} // namespace

void ReplaceWithLine(std::vector<std::string>& lines, std::string_view searched, std::string_view newValue,
                     bool findAll) {
    EditLinesHolding(lines, searched, findAll, [&](std::string& line) { line = newValue; });
}

void RemoveFromLine(std::vector<std::string>& lines, std::string_view removeElement, bool findAll) {
    // Within a chosen line every occurrence goes; findAll only decides whether later lines are
    // edited too.
    EditLinesHolding(lines, removeElement, findAll, [&](auto& line) { line = ReplaceAll(line, removeElement, ""); });
}

void InsertBefore(std::vector<std::string>& lines, std::string_view searchedElement, std::string_view insertElement) {
    constexpr int HeaderLines = 2;
    for (auto i = std::ssize(lines) - 1; i >= HeaderLines; --i) {
        if (!Holds(lines[i], searchedElement)) continue;
        // Text with line breaks goes in as several entries, in its own order.
        const std::vector<std::string> inserted = Split(insertElement, UnixNewLine);
        lines.insert(lines.begin() + i, inserted.begin(), inserted.end());
        return;
    }
    ZephLogger::LogError(Engine::Format("InsertBefore: element not found: {0}", searchedElement));
}

void RemoveBetween(std::vector<std::string>& lines, std::string_view start, std::string_view end) {
    auto first = lines.end();
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        // A later start replaces an earlier one: of S, x, S, y, E only S, y, E is erased. A line
        // that holds both texts counts as a start.
        if (Holds(*line, start)) {
            first = line;
        } else if (first != lines.end() && Holds(*line, end)) {
            lines.erase(first, line + 1);
            return;
        }
    }
    ZephLogger::Log(Engine::Format("Unable to find element: {0} {1}", start, end));
}

} // namespace Zeph::StringExtension
