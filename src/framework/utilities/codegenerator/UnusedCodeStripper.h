#pragma once

#include "framework/utilities/codegenerator/SourceFileAnalyzer.h"

namespace Zeph {

/// One line of a generated class.
struct UnusedCodeHelper {
    std::string Line;
    /// The line counts as used when a source file holds this.
    std::string SearchKey;
    std::string SortKey;
    /// Set it beforehand to keep the line without a search.
    bool IsUsed = false;
};

/// A class to generate.
struct UnusedCodeStripperContext {
    std::string NameSpace;
    std::string TypeName;
    /// The file to write, which is itself left out of the search.
    std::string AbsolutePath;
    std::vector<UnusedCodeHelper> Codes;
    /// Whether unused lines stay, for editor builds only, or go altogether.
    bool EmitEditorOnlyFields = true;
    /// If not empty, only sources that hold this are searched.
    std::string SourceFileFilter;
};

/// Writes generated classes so that a player build compiles only the lines that something uses.
namespace UnusedCodeStripper {

constexpr std::string_view DEFINE_NO_STRIP = "NO_STRIP";

/// Marks the used lines and writes the file. False when it already held that very text and was left alone.
bool Generate(UnusedCodeStripperContext& context,
              std::span<const SourceFileAnalyzer::FileDescriptor> sourceFiles = SourceFileAnalyzer::SourceFiles());

} // namespace UnusedCodeStripper
} // namespace Zeph
