#pragma once

#include "engine/base/Fields.h"
#include "framework/Zeph.h"

namespace Zeph {

/// What the build tooling writes down about one build.
struct BuildInformationData {
    static constexpr std::string_view TypeName = "BuildInformationData";
    static void Describe(Fields<BuildInformationData>& fields);

    static constexpr std::string_view FILE_NAME = "buildinfo.txt";
    static constexpr std::string_view KEY_PIPELINE_NUMER = "-pipelineNumber";
    static constexpr std::string_view KEY_RELEASETYPE = "-releaseType";
    static constexpr std::string_view KEY_APPEND = "-append";
    static constexpr std::string_view KEY_OUTPUT_FILE = "-outputFile";
    static constexpr std::string_view KEY_VERSION = "-versionNumber";
    static constexpr std::string_view KEY_BUILD_PIPELINE = "-buildPipeline";

    /// False when the command line names none.
    static bool TryGetBuildPipeline(std::string& name);

    /// Notes this machine and the time.
    BuildInformationData();

    void ParseCommandLine();

    std::string OSVersion;
    std::string MachineName;
    std::int64_t Tick = 0;
    std::string Time;
    std::string ReleaseType;
    std::string Version;
    std::string OutputFile;
    std::string PipelineNumber;
    std::string BuildPipeline;
    bool Append = false;
};

} // namespace Zeph
