/*
 * Collects the facts about one build from two sources. The constructor fills in the machine and
 * the time, and ParseCommandLine() must be called afterwards for the rest, which is empty until
 * then.
 */
#include "framework/services/buildconfig/BuildInformationData.h"

#include "engine/base/Format.h"
#include "framework/services/buildconfig/CommandLineArgParser.h"
#include "framework/utilities/text/DateTime.h"

#include <sys/utsname.h>

namespace Zeph {
namespace {

/// Builds are dated in the studio's time.
constexpr int HoursAheadOfUtc = 2;

} // namespace

using CommandLineArgParser::GetStringKey;

void BuildInformationData::Describe(Fields<BuildInformationData>& fields) {
    using Data = BuildInformationData;
    fields.Add("OSVersion", &Data::OSVersion).Add("MachineName", &Data::MachineName);
    fields.Add("Tick", &Data::Tick).Add("Time", &Data::Time);
    fields.Add("ReleaseType", &Data::ReleaseType).Add("Version", &Data::Version).Add("OutputFile", &Data::OutputFile);
    fields.Add("PipelineNumber", &Data::PipelineNumber).Add("BuildPipeline", &Data::BuildPipeline);
    fields.Add("Append", &Data::Append);
}

BuildInformationData::BuildInformationData() {
    // Zeroed, so that the texts are terminated even if uname() fails and writes nothing.
    utsname system{};
    uname(&system);
    OSVersion = Format("{0} {1}", system.sysname, system.release);
    MachineName = system.nodename;

    // A fixed shift without daylight saving: 23:15 UTC is noted as 01:15 of the next day. Tick and
    // Time come from this one value and so agree, and Tick contains the shift too.
    const DateTime now = DateTime::UtcNow() + TimeSpan::FromHours(HoursAheadOfUtc);
    Tick = now.Ticks;
    Time = now.ToString("dddd, dd MMMM yyyy HH:mm:ss");
}

void BuildInformationData::ParseCommandLine() {
    ReleaseType = GetStringKey(KEY_RELEASETYPE);
    Version = GetStringKey(KEY_VERSION);
    // Only the presence of the key counts. The other keys carry a text.
    Append = CommandLineArgParser::HasKey(KEY_APPEND);
    OutputFile = GetStringKey(KEY_OUTPUT_FILE);
    PipelineNumber = GetStringKey(KEY_PIPELINE_NUMER);
    BuildPipeline = GetStringKey(KEY_BUILD_PIPELINE);
}

bool BuildInformationData::TryGetBuildPipeline(std::string& name) {
    // Overwrites the caller's text in either case, so it is empty when the method returns false.
    name = GetStringKey(KEY_BUILD_PIPELINE);
    return !name.empty();
}

} // namespace Zeph
