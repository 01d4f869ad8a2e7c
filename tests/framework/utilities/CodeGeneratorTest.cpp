#include "framework/utilities/codegenerator/AssemblyTypeResolver.h"
#include "framework/utilities/codegenerator/Attributes.h"
#include "framework/utilities/codegenerator/DescribedTypes.h"
#include "framework/utilities/codegenerator/GeneratorSettings.h"
#include "framework/utilities/codegenerator/TypeMetadata.h"
#include "framework/utilities/codegenerator/UnusedCodeStripper.h"
#include "framework/utilities/diagnostics/DebugHelper.h"
#include "framework/utilities/files/FileHelper.h"
#include "support/EngineTest.h"

#include "WithoutDebugInformation.h"

#include <filesystem>
#include <limits>

namespace Zeph {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using CodeGeneratorTest = EngineTest;

struct IPlant {
    static constexpr std::string_view TypeName = "Garden.IPlant";
    static void Describe(Fields<IPlant>& fields) { fields.Mark(DefineAttribute("PLANTS")); }
    virtual ~IPlant() = default;
    virtual void Grow() = 0;
};

struct Fern : IPlant {
    static constexpr std::string_view TypeName = "Garden.Bed+Fern";
    void Grow() override {}
};

TEST_F(CodeGeneratorTest, TypesAreNamedAsInSource) {
    using namespace TypeExtension;
    EXPECT_EQ(GetName(TypeOf<std::map<std::string, std::vector<int>>>()), "Dictionary<String, List<Int32>>");
    EXPECT_EQ(GetName(TypeOf<IPlant>()), "IPlant");
    EXPECT_EQ(GetFullName(TypeOf<IPlant>()), "Garden.IPlant");
    EXPECT_EQ(GetName(TypeOf<std::array<Fern, 2>>()), "Garden.Bed.Fern[]");

    EXPECT_EQ(GetDictionaryValueElementType(TypeOf<std::vector<int>>()), nullptr);
    EXPECT_THROW(GetListElementType(TypeOf<std::array<int, 2>>()), std::out_of_range);
    EXPECT_TRUE(IsSubclassOfRawGeneric(&TypeOf<VaryingIntList>(), "BufferedList"));
    EXPECT_TRUE(HasCustomAttribute(TypeOf<Fern>(), typeid(DefineAttribute)));
    EXPECT_FALSE(HasCustomAttribute(TypeOf<Fern>(), typeid(DefineAttribute), false));
}

TEST_F(CodeGeneratorTest, MetadataIsMadeOnceAndSeesIntoContainers) {
    const TypeMetadata& array = TypeMetadata::Get(TypeOf<std::array<int, 2>>());
    EXPECT_TRUE(array.IsArray() && !array.IsList());
    EXPECT_EQ(&array.GetFirstGenericArgument(), &TypeMetadata::Get(TypeOf<int>()));

    const TypeMetadata& varying = TypeMetadata::Get(TypeOf<VaryingUInt16List>());
    EXPECT_TRUE(varying.IsVaryingUInt16List() && !varying.IsBufferedList());
    EXPECT_TRUE(varying.GetFirstGenericArgument().IsUInt16());

    std::string arguments;
    for (const TypeMetadata* each : TypeMetadata::Get(TypeOf<std::map<int, Fern>>()).GetGenericArguments()) {
        arguments += each->IsPrimitive() ? "primitive " : each->Namespace();
    }
    EXPECT_EQ(arguments, "primitive Garden");
    // A description made for the loop is gone before the loop walks its arguments.
    arguments.clear();
    for (const TypeMetadata* each : TypeMetadata(&TypeOf<std::map<int, Fern>>()).GetGenericArguments()) {
        arguments += each->Name() + " ";
    }
    EXPECT_EQ(arguments, "Int32 Garden.Bed.Fern ");

    using Entry = ShaderConstantGeneratorSettings::ShaderPropertyEntry;
    EXPECT_EQ(Entry{"_Color"}.GeneratedVariableName(), "_ColorId");
    EXPECT_LT(Entry{"alpha"}.CompareTo({"x", "Beta"}), 0);
}

TEST_F(CodeGeneratorTest, ABrokenAssemblyIsReportedOnceAndPassedOver) {
    const std::vector<Assembly> assemblies{
        {"Broken", []() -> TypeList { throw std::runtime_error("unreadable"); }},
        {"Garden",
         [] {
             return TypeList{&TypeOf<int>(), &TypeOf<IPlant>(), &TypeOf<Fern>()};
         }},
    };
    EXPECT_THAT(AssemblyTypeResolver::ResolveClassesByInterfaceType(TypeOf<IPlant>(), assemblies),
                ElementsAre(&TypeOf<Fern>()));
    EXPECT_EQ(AssemblyTypeResolver::ResolveClassByType(TypeExtension::IsInterface, assemblies), &TypeOf<IPlant>());
    EXPECT_THAT(TakeErrors(), ElementsAre("Cannot load assembly types from: Broken"));
}

TEST_F(CodeGeneratorTest, TheStripperGuardsWhatNoSourceUses) {
    const std::string source = DataFolder + "/Hero.cpp";
    const std::string output = DataFolder + "/Keys.h";
    FileHelper::WriteAllText(source, "Keys.B Keys.a");
    FileHelper::WriteAllText(output, "Keys.c");
    const auto generate = [&](UnusedCodeStripperContext context) {
        context.TypeName = "Keys";
        context.AbsolutePath = output;
        context.Codes = {{"c;", "Keys.c", "c"}, {"B;", "Keys.B", "B"}, {"a;", "Keys.a", "a"}};
        using SourceFileAnalyzer::FileDescriptor;
        const bool written = UnusedCodeStripper::Generate(context, {{FileDescriptor(output), FileDescriptor(source)}});
        return written ? FileHelper::ReadAllText(output) : "unchanged";
    };

    const std::string header = "#if EDITOR\n#define NO_STRIP\n#endif\n\n";
    EXPECT_EQ(generate({.NameSpace = "Game"}),
              header + "namespace Game\n{\n\n    public partial class Keys\n    {\n\n        a;\n        B;\n"
                       "\n#if NO_STRIP\n        c;\n#endif\n\n    }\n}\n");
    EXPECT_EQ(generate({.SourceFileFilter = "nowhere"}),
              header + "#if NO_STRIP\npublic partial class Keys\n{\n\n    a;\n    B;\n    c;\n\n}\n#endif");
    EXPECT_EQ(generate({.EmitEditorOnlyFields = false}), "public partial class Keys\n{\n\n    a;\n    B;\n\n}\n");
    EXPECT_EQ(generate({.EmitEditorOnlyFields = false}), "unchanged");
}

/// Works in a folder while it lives, and then goes back to the one it found.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder) { std::filesystem::current_path(folder); }
    ~InFolder() { std::filesystem::current_path(before); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path before = std::filesystem::current_path();
};

TEST_F(CodeGeneratorTest, TheStripperSearchesTheProjectsOwnSources) {
    // Keys made at run time, so that this file does not hold them whole.
    const std::string nowhere = std::string("Nowhere") + "InTheSources";
    const std::string onlyInStripper = std::string("namespace Zeph::") + "UnusedCodeStripper";
    const auto idle = [&](std::string filter, std::span<const SourceFileAnalyzer::FileDescriptor> sources) {
        UnusedCodeStripperContext context{.TypeName = "Keys", .AbsolutePath = DataFolder + "/Keys.h"};
        context.Codes = {{"a;", "UnusedCodeStripperContext"}, {"b;", "IterateTransformRecursive"}, {"c;", nowhere}};
        context.SourceFileFilter = std::move(filter);
        UnusedCodeStripper::Generate(context, sources);
        std::string lines;
        for (const UnusedCodeHelper& code : context.Codes) {
            lines += code.IsUsed ? "" : code.Line;
        }
        return lines;
    };
    {
        // The sources are those below the working folder. Each of its three folders may be missing, and a project
        // whose folders hold no source cannot say what is used.
        const InFolder project(DataFolder);
        const auto idleHere = [&] { return idle("", SourceFileAnalyzer::FindSourceFiles()); };
        EXPECT_THROW(idleHere(), std::filesystem::filesystem_error);
        for (const char* folder : {"src", "tests", "tools"}) {
            std::filesystem::create_directory(folder);
        }
        FileHelper::WriteAllText("tools/Notes.txt", "UnusedCodeStripperContext");
        EXPECT_THROW(idleHere(), std::filesystem::filesystem_error);
        FileHelper::WriteAllText("src/Hero.cpp", "UnusedCodeStripperContext");
        std::filesystem::remove_all("tests");
        std::filesystem::remove_all("tools");
        EXPECT_EQ(idleHere(), "b;c;");
    }
    const InFolder checkout(SYLVA_SOURCE_FOLDER);
    EXPECT_EQ(idle("", SourceFileAnalyzer::SourceFiles()), "c;");
    EXPECT_EQ(idle(onlyInStripper, SourceFileAnalyzer::SourceFiles()), "b;c;");
}

TEST_F(CodeGeneratorTest, DebugTimingsAreGroupedAndCallersNamed) {
    using namespace DebugHelper;
    EXPECT_THROW(TimeMethod([] { throw std::runtime_error("lost"); }, "idle"), std::runtime_error);
    TimeMethodLog("idle");
    for (int i = 0; i < 3; ++i) {
        TimeMethod([] {}, "idle");
    }
    TimeMethodLog("idle");
    LogMethodName("here");
    LogMethodName(0);
    EXPECT_THAT(Logged, ElementsAre("Invalid group", "idle: Count: 3", StartsWith("Ticks: Min: "),
                                    StartsWith("Milliseconds: Min: "), "TestBody: here", "LogMethodName"));
}

} // namespace

// Each asks about the frame above its caller. Each keeps a frame of its own in an optimised build too: the compiler
// neither merges it into its caller nor, since each has more to do after the call, turns the call into a jump. These
// have external linkage and return a text, so that the compiler tags their symbols with the text's form.
namespace Callers {

[[gnu::noipa]] std::string WhoAsks() {
    return "asked by " + DebugHelper::CurrentMethodName();
}

[[gnu::noipa]] std::string TextMaker() {
    return WhoAsks() + ".";
}

} // namespace Callers

namespace {

[[gnu::noipa]] std::string WhoAsksFor(DebugHelper::CallSite caller) {
    return "asked by " + DebugHelper::CurrentMethodName(2, caller);
}

// These are inlined even without optimisation, and have no frame on the machine stack.
[[gnu::always_inline]] inline std::string AsksWhenInlined() {
    return "asked by " + DebugHelper::CurrentMethodName();
}

[[gnu::always_inline]] inline std::string PassesOnWhenInlined() {
    return Callers::WhoAsks() + " of an inlined call";
}

[[gnu::noipa]] void NoteSiteOfCall(std::vector<int>& sites) {
    sites.push_back(DebugHelper::GetLineNumber());
}

[[gnu::noipa]] int NoteFromOneSite(std::vector<int>& sites) {
    NoteSiteOfCall(sites);
    return 1;
}

[[gnu::always_inline]] inline void NoteFromOneInlinedSite(std::vector<int>& sites) {
    NoteSiteOfCall(sites);
}

[[gnu::noipa]] int LogWhoAsks() {
    DebugHelper::LogMethodName(2, "logged");
    return 1;
}

TEST_F(CodeGeneratorTest, CallersAreNamedFromTheFramesAboveThem) {
    using namespace DebugHelper;
    EXPECT_EQ(CurrentMethodName(0) + " " + CurrentMethodName(1), "CurrentMethodName TestBody");
    for (const int depth : {1000, std::numeric_limits<int>::max(), -1}) {
        EXPECT_EQ(CurrentMethodName(depth), "cannot find method");
        EXPECT_THROW(LogMethodName(depth), NullReferenceError);
        EXPECT_THROW(GetLineNumber(depth), NullReferenceError);
    }
    // A call site that the stack above it does not bear out names no frame, nor does code without debug information,
    // which cannot tell what was inlined into it.
    EXPECT_EQ(WhoAsksFor(CallSite::current()), "asked by cannot find method");
    EXPECT_EQ(CallWithoutDebugInformation(&Callers::WhoAsks), "(asked by cannot find method)");
    // A build without debug information knows no frame past the caller.
    if (!SYLVA_DEBUG_INFORMATION) {
        EXPECT_EQ(Callers::WhoAsks(), "asked by cannot find method");
        return;
    }

    const auto fromLambda = []() __attribute__((noipa)) {
        return "(" + Callers::WhoAsks() + ")";
    };
    const std::vector answers{Callers::WhoAsks(), Callers::TextMaker(), fromLambda(), AsksWhenInlined(),
                              PassesOnWhenInlined()};
    EXPECT_THAT(answers, ElementsAre("asked by TestBody", "asked by TextMaker.", "(asked by <lambda>)",
                                     "asked by TestBody", "asked by PassesOnWhenInlined of an inlined call"));
    LogWhoAsks();
    EXPECT_THAT(Logged, ElementsAre("TestBody: logged"));

    // One key for each call site, wherever it was inlined.
    std::vector<int> sites;
    NoteFromOneSite(sites);
    NoteFromOneSite(sites);
    NoteFromOneInlinedSite(sites);
    NoteFromOneInlinedSite(sites);
    NoteSiteOfCall(sites);
    sites.push_back(GetLineNumber(1));
    sites.push_back(GetLineNumber(1));
    EXPECT_EQ(sites[0], sites[1]);
    EXPECT_EQ(sites[2], sites[3]);
    EXPECT_EQ(std::set(sites.begin(), sites.end()).size(), 5u);
}

} // namespace
} // namespace Zeph
