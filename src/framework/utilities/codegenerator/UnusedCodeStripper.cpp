/*
 * Generates a partial class whose lines are kept or guarded by whether the project's sources
 * mention them. MarkUsed has to run first, since BuildText sorts the lines into used and idle by
 * the flag it sets. The finished text is then compared with the file on disk, which is written
 * only if it differs.
 */
#include "framework/utilities/codegenerator/UnusedCodeStripper.h"

#include "framework/runtime/logging/ZephLogger.h"
#include "framework/utilities/collections/ListExtension.h"
#include "framework/utilities/files/FileHelper.h"
#include "framework/utilities/text/StringBuilderExtension.h"
#include "framework/utilities/text/Unicode.h"

namespace Zeph::UnusedCodeStripper {
namespace {

using namespace StringBuilderExtension;
using SourceFileAnalyzer::FileDescriptor;

void MarkUsed(UnusedCodeStripperContext& context, std::span<const FileDescriptor> sourceFiles) {
    // Without a filter no file needs reading before a search asks for it.
    std::vector<FileDescriptor> filtered;
    if (!context.SourceFileFilter.empty()) {
        // This reads every source at once, unlike the unfiltered search, which reads a file only
        // when it gets to it.
        filtered = ListExtension::FindAll(sourceFiles, [&](const FileDescriptor& file) {
            return file.FileContent().find(context.SourceFileFilter) != std::string::npos;
        });
        // The span now points into the local vector, which is declared outside this block so that
        // it lives through the search below.
        sourceFiles = filtered;
    }
    for (UnusedCodeHelper& code : context.Codes) {
        // Flags are only ever set here, never cleared, so a context used again keeps its earlier
        // hits.
        if (!code.IsUsed) code.IsUsed = IsStringUsedInFile(sourceFiles, code.SearchKey, context.AbsolutePath);
    }
}

/// The used or the idle lines, sorted and indented.
std::string Members(const UnusedCodeStripperContext& context, bool used, int level) {
    auto codes = ListExtension::FindAll(context.Codes, [&](const auto& code) { return code.IsUsed == used; });
    // Lines with equal keys keep their order in the context, so the same input gives the same text
    // and Generate can recognise an unchanged file.
    std::ranges::stable_sort(codes, [](auto& a, auto& b) { return Unicode::Compare(a.SortKey, b.SortKey) < 0; });

    std::string text;
    for (const UnusedCodeHelper& code : codes) {
        AppendLineUnix(text, StringExtension::GetIndent(level) + code.Line);
    }
    return text;
}

std::string InGuard(const std::string& text) {
    // The text must be empty or end with a line break, or #endif would land on its last line.
    return Format("#if {0}\n{1}#endif", DEFINE_NO_STRIP, text);
}

std::string BuildText(const UnusedCodeStripperContext& context) {
    const int level = context.NameSpace.empty() ? 0 : 1;
    const std::string used = Members(context, true, level + 1);
    const std::string idle = context.EmitEditorOnlyFields ? Members(context, false, level + 1) : "";

    // With nothing in use the guard goes round the whole class, and otherwise round its idle lines.
    const bool guardsLines = context.EmitEditorOnlyFields && !used.empty();
    // With one used line A and one idle line B this gives A, a blank line, then B between #if and
    // #endif. With nothing used it is B alone, as the guard is added round the class at the end.
    const std::string members = used + (guardsLines ? "\n" + InGuard(idle) + "\n" : idle);

    // Doubled braces stand for literal ones in the format string.
    std::string text = Format("{0}public partial class {1}\n{0}{{\n\n{2}\n{0}}}\n", StringExtension::GetIndent(level),
                              context.TypeName, members);
    if (!context.NameSpace.empty()) text = Format("namespace {0}\n{{\n\n{1}}}\n", context.NameSpace, text);
    // Idle lines were left out above, so there is nothing to guard and the symbol need not be
    // defined.
    if (!context.EmitEditorOnlyFields) return text;

    // The definition leads the file because C# allows #define only before any other code. It makes
    // editor builds compile the guarded lines.
    return Format("#if {0}\n#define {1}\n#endif\n\n{2}", ZephLogger::EDITOR_CONDITION, DEFINE_NO_STRIP,
                  guardsLines ? text : InGuard(text));
}

} // namespace

bool Generate(UnusedCodeStripperContext& context, std::span<const FileDescriptor> sourceFiles) {
    MarkUsed(context, sourceFiles);
    const std::string text = BuildText(context);
    // Leaving an identical file alone keeps its modification time, so nothing that watches it sees
    // a change.
    if (FileHelper::Exists(context.AbsolutePath) && FileHelper::ReadAllText(context.AbsolutePath) == text) return false;
    FileHelper::WriteAllText(context.AbsolutePath, text);
    return true;
}

} // namespace Zeph::UnusedCodeStripper
