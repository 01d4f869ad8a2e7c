/*
 * Measures the size of the baked assets, then times a complete bake in a scratch folder with an
 * empty cache, so that nothing from an earlier bake shortens it.
 */
#include "bench/game/Figures.h"
#include "bench/game/Processes.h"
#include "bench/game/Sections.h"
#include "engine/platform/Paths.h"

#include <filesystem>

namespace Sylva::Bench {

void MeasureAssets() {
    PrintHeading("Assets");
    double bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Paths::ApplicationData())) {
        if (entry.is_regular_file()) bytes += static_cast<double>(entry.file_size());
    }
    PrintFigure("baked size", bytes / BytesInMegabyte, "MB", Budget::AtMost(30));

    // sylva-bake works on the assets beside it, so a copy of it leaves the real ones alone.
    const Drive::ScratchFolder scratch;
    const std::string& folder = scratch.Path();
    std::filesystem::copy(ProgramPath("sylva-bake"), folder);
    const double start = WallTime();
    // Adds up the processor time of both programs, which can exceed the wall time when they use
    // several cores.
    double work =
        Program({"python3", SourcePath("tools/bake/bake.py"), "--output", folder + "/assets", "--cache",
                 folder + "/cache", "--record", folder + "/written.txt", "--packer", ProgramPath("sylva-pack")})
            .Finish();
    // Needs the output of bake.py, which the step above puts in the assets folder beside this
    // copy.
    work += Program({folder + "/sylva-bake", SourcePath("assets")}).Finish();
    PrintFigure("a full bake from nothing", WallTime() - start, "s", Budget::AtMost(120));
    PrintFigure("its processor time", work, "s");
}

} // namespace Sylva::Bench
