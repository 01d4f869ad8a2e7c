#include "framework/utilities/codegenerator/AssemblyTypeResolver.h"
#include "framework/utilities/codegenerator/Attributes.h"
#include "framework/utilities/codegenerator/DescribedTypes.h"
#include "framework/utilities/codegenerator/GeneratorSettings.h"
#include "framework/utilities/codegenerator/TypeMetadata.h"
#include "framework/utilities/codegenerator/UnusedCodeStripper.h"
#include "framework/utilities/diagnostics/DebugHelper.h"
#include "framework/utilities/files/FileHelper.h"
#include "support/EngineTest.h"
#include "support/Scoped.h"
#include "support/ThisTestAlone.h"

#include "WithoutDebugInformation.h"

#include <fcntl.h>
#include <gelf.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <latch>
#include <limits>
#include <thread>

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
        const ScopedWorkingFolder project(DataFolder);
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
    const ScopedWorkingFolder checkout(SYLVA_SOURCE_FOLDER);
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

/// Notes, for the function that calls it, the function's own name, the name of its caller, and its name as another
/// function's caller.
struct Noting {
    bool Note(const std::string& self, const std::string& caller, const std::string& asked) const {
        Heard.push_back(self + ", called by " + caller + ", " + asked);
        return true;
    }

    mutable std::vector<std::string> Heard;
};

struct Operators : Noting {
    [[gnu::noipa]] bool operator<(const Operators&) const {
        return Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
    }
    [[gnu::noipa]] std::strong_ordering operator<=>(const Operators&) const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return std::strong_ordering::equal;
    }
    [[gnu::noipa]] explicit operator bool() const {
        return Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
    }
    [[gnu::noipa]] operator const char*() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return "";
    }
    [[gnu::noipa]] std::string operator()() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return "";
    }
};

using Count = unsigned;
namespace {
struct Unnamed {};
} // namespace

/// Functions whose signatures the compiler and the debug information spell in ways of their own.
struct Conversions : Noting {
    [[gnu::noipa]] operator unsigned long() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return 0;
    }
    [[gnu::noipa]] operator long long() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return 0;
    }
    [[gnu::noipa]] operator short() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return 0;
    }
    [[gnu::noipa]] operator std::size_t*() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return nullptr;
    }
    [[gnu::noipa]] operator const volatile long*() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return nullptr;
    }
    [[gnu::noipa]] operator std::string() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return "";
    }
    [[gnu::noipa]] operator std::string_view() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return "";
    }
    [[gnu::noipa]] operator Count() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return 0;
    }
    [[gnu::noipa]] operator Unnamed() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return {};
    }
    [[gnu::noipa]] operator std::vector<int>() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return {};
    }
    [[gnu::noipa]] operator std::map<const char*, const unsigned short>() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return {};
    }
    /// The debug information names this one with its type, "operator int<int>".
    template <typename T>
    [[gnu::noipa]] operator T() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return {};
    }
    /// The debug information names these with the types they deduce, "operator char" and "operator double".
    [[gnu::noipa]] operator auto() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return 'a';
    }
    [[gnu::noipa]] operator decltype(auto)() const {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return 0.5;
    }
    [[gnu::noipa]] int (*Pick() const)(int) {
        Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), WhoAsks());
        return nullptr;
    }
};

} // namespace Callers
} // namespace Zeph

/// Its signature begins with parentheses, and no namespace follows them: "decltype(auto) Deduced(…)".
[[gnu::noipa]] decltype(auto) Deduced(const Zeph::Callers::Noting& noting) {
    using namespace Zeph;
    noting.Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(), Callers::WhoAsks());
    return 0;
}

namespace Zeph {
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

/// The file that holds this code. The system's link to the running image is another where the loader was started as
/// a program: the loader.
std::string FileOfThisCode() {
    const auto here = reinterpret_cast<std::uintptr_t>(&FileOfThisCode);
    std::ifstream mappings("/proc/self/maps");
    for (std::string line; std::getline(mappings, line);) {
        std::uintptr_t start = 0;
        std::uintptr_t end = 0;
        int path = 0;
        if (std::sscanf(line.c_str(), "%lx-%lx %*s %*x %*s %*u %n", &start, &end, &path) == 2 && path > 0 &&
            start <= here && here < end) {
            return line.substr(static_cast<std::size_t>(path));
        }
    }
    return "/proc/self/exe";
}

/// A program's file, read through libelf rather than through the walk that is being tested: by default, the one
/// that the system runs.
class ProgramFile {
public:
    explicit ProgramFile(const std::string& path = "/proc/self/exe")
        : descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        elf_version(EV_CURRENT);
        image = elf_begin(descriptor, ELF_C_READ, nullptr);
    }
    ~ProgramFile() {
        elf_end(image);
        if (descriptor >= 0) close(descriptor);
    }
    ProgramFile(const ProgramFile&) = delete;
    ProgramFile& operator=(const ProgramFile&) = delete;

    bool HasSection(std::string_view wanted) const {
        std::size_t names = 0;
        if (!image || elf_getshdrstrndx(image, &names) != 0) return false;
        for (Elf_Scn* section = elf_nextscn(image, nullptr); section; section = elf_nextscn(image, section)) {
            GElf_Shdr header;
            const char* const name =
                gelf_getshdr(section, &header) ? elf_strptr(image, names, header.sh_name) : nullptr;
            if (name && name == wanted) return true;
        }
        return false;
    }

    /// The loader that the file names, which the system starts to load it; none for the loader's own file.
    std::string Interpreter() const {
        std::size_t count = 0;
        if (!image || elf_getphdrnum(image, &count) != 0) return "";
        for (std::size_t i = 0; i < count; ++i) {
            GElf_Phdr header;
            if (!gelf_getphdr(image, static_cast<int>(i), &header) || header.p_type != PT_INTERP) continue;
            const Elf_Data* const path =
                elf_getdata_rawchunk(image, static_cast<std::int64_t>(header.p_offset), header.p_filesz, ELF_T_BYTE);
            if (!path) return "";
            const char* const text = static_cast<const char*>(path->d_buf);
            return std::string(text, strnlen(text, path->d_size));
        }
        return "";
    }

private:
    int descriptor;
    Elf* image = nullptr;
};

/// Whether this program carries debug information, through which deeper frames are named.
bool CarriesDebugInformation() {
    return ProgramFile(FileOfThisCode()).HasSection(".debug_info");
}

TEST_F(CodeGeneratorTest, CallersAreNamedFromTheFramesAboveThem) {
    using namespace DebugHelper;
    EXPECT_EQ(CurrentMethodName(0) + " " + CurrentMethodName(1), "CurrentMethodName TestBody");
    for (const int depth : {1000, std::numeric_limits<int>::max(), -1}) {
        EXPECT_EQ(CurrentMethodName(depth), "cannot find method");
        EXPECT_THROW(LogMethodName(depth), NullReferenceError);
        EXPECT_THROW(GetLineNumber(depth), NullReferenceError);
    }
    // A call site that the stack above it does not bear out names no frame, even where the function that hands it on
    // calls from the same line; nor does code without debug information, which cannot tell what was inlined into it.
    EXPECT_EQ(WhoAsksFor(CallSite::current()), "asked by cannot find method");
    EXPECT_EQ([](CallSite site) { return CurrentMethodName(2, site); }(CallSite::current()), "cannot find method");
    EXPECT_EQ(CallWithoutDebugInformation(&Callers::WhoAsks), "(asked by cannot find method)");
    // A build without debug information knows no frame past the caller.
    if (!CarriesDebugInformation()) {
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

TEST_F(CodeGeneratorTest, OperatorsAreNamedPlainly) {
    const Callers::Operators operators;
    (void)(operators < operators);
    (void)(operators <=> operators);
    (void)static_cast<bool>(operators);
    (void)static_cast<const char*>(operators);
    operators();
    // Deeper frames are named through the debug information, which spells each operator in its own way.
    const bool deeper = CarriesDebugInformation();
    const std::string unknown = "cannot find method";
    std::vector<std::string> expected;
    for (const std::string name : {"operator<", "operator<=>", "operator bool", "operator const char*", "operator()"}) {
        expected.push_back(name + ", called by " + (deeper ? "TestBody" : unknown) + ", asked by " +
                           (deeper ? name : unknown));
    }
    EXPECT_EQ(operators.Heard, expected);
}

TEST_F(CodeGeneratorTest, FunctionsAreNamedAsTheSourceWritesThem) {
    const Callers::Conversions conversions;
    struct Kind {
        std::string Name;
        std::function<void()> Call;
        /// How the function's callee names it, where that is not the same.
        std::string Asked = Name;
    };
    const std::vector<Kind> kinds{
        {"operator unsigned long", [&] { conversions.operator unsigned long(); }},
        {"operator long long", [&] { conversions.operator long long(); }},
        {"operator short", [&] { conversions.operator short(); }},
        {"operator std::size_t*", [&] { conversions.operator std::size_t*(); }},
        {"operator const volatile long*", [&] { conversions.operator const volatile long*(); }},
        {"operator std::string", [&] { conversions.operator std::string(); }},
        {"operator std::string_view", [&] { conversions.operator std::string_view(); }},
        {"operator Zeph::Callers::Count", [&] { conversions.operator Callers::Count(); }},
        {"operator Zeph::Callers::{anonymous}::Unnamed", [&] { conversions.operator Callers::Unnamed(); }},
        {"operator std::vector<int>", [&] { conversions.operator std::vector<int>(); }},
        {"operator std::map<const char*, const unsigned short>",
         [&] { conversions.operator std::map<const char*, const unsigned short>(); }},
        // A conversion to a template's parameter is spelt with the parameter in its signature, and with the type in
        // the debug information; its caller is known all the same.
        {"operator T", [&] { conversions.operator int(); }, "operator int<int>"},
        {"operator auto", [&] { (void)static_cast<char>(conversions); }},
        {"operator decltype(auto)", [&] { (void)static_cast<double>(conversions); }},
        {"<lambda>",
         [&] {
             const auto generic = [&](auto) __attribute__((noipa)) {
                 conversions.Note(DebugHelper::CurrentMethodName(1), DebugHelper::CurrentMethodName(),
                                  Callers::WhoAsks());
             };
             generic(1);
         }},
        {"Deduced", [&] { Deduced(conversions); }},
        {"Pick", [&] { conversions.Pick(); }},
    };
    // Deeper frames are named through the debug information.
    const bool deeper = CarriesDebugInformation();
    const std::string unknown = "cannot find method";
    for (const Kind& kind : kinds) {
        conversions.Heard.clear();
        kind.Call();
        EXPECT_THAT(conversions.Heard, ElementsAre(kind.Name + ", called by " + (deeper ? "<lambda>" : unknown) +
                                                   ", asked by " + (deeper ? kind.Asked : unknown)));
    }
}

[[gnu::noipa]] std::string AsksFromAThread() {
    return Callers::WhoAsks() + ", " + Callers::TextMaker();
}

TEST_F(CodeGeneratorTest, CallersAreNamedFromManyThreadsAtOnce) {
    constexpr int Threads = 8;
    constexpr int Rounds = 20;
    std::latch ready(Threads);
    std::vector<std::vector<std::string>> answers(Threads);
    {
        std::vector<std::jthread> threads;
        for (std::vector<std::string>& answered : answers) {
            threads.emplace_back([&] {
                ready.arrive_and_wait();
                for (int round = 0; round < Rounds; ++round) {
                    answered.push_back(AsksFromAThread());
                }
            });
        }
    }
    std::map<std::string, int> heard;
    for (const std::vector<std::string>& answered : answers) {
        for (const std::string& answer : answered) {
            ++heard[answer];
        }
    }
    const std::string expected = CarriesDebugInformation()
                                     ? "asked by AsksFromAThread, asked by TextMaker."
                                     : "asked by cannot find method, asked by cannot find method.";
    EXPECT_THAT(heard, ElementsAre(testing::Pair(expected, Threads * Rounds)));
}

/// The name of the copy of this program that the next test runs.
constexpr std::string_view ReplacedProgram = "replaced-program";

/// Runs the command on the current test alone, in the place of this process. This process never returns to the test
/// that made its data folder, so the folder goes first, and the program makes its own beside it.
[[noreturn]] void RunCurrentTestAlone(std::vector<std::string> command, const std::filesystem::path& dataFolder) {
    std::filesystem::remove_all(dataFolder);
    setenv("TMPDIR", dataFolder.parent_path().c_str(), 1);
    RunThisTestAlone(std::move(command));
}

// The two tests below run this test again in another program, in the place of a death test's child. That child is
// this program started afresh, the style of death test that is safe once a program has threads, as this one has by
// now. It makes its data folder in this test's, and so does the other program; each removes its own, and this test's
// folder is left empty.

TEST_F(CodeGeneratorTest, CallersAreNamedAfterTheProgramsFileIsReplaced) {
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    if (self.filename() == ReplacedProgram) {
        // A rebuild during a run puts a new file where the program was.
        std::filesystem::remove(self);
        std::ofstream(self) << "another program";
        EXPECT_EQ(Callers::WhoAsks(), "asked by TestBody");
        std::filesystem::remove(self);
        return;
    }
    if (!CarriesDebugInformation()) GTEST_SKIP() << "Without debug information, no frame past the caller is named.";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ScopedVariable temporary("TMPDIR", DataFolder);
    EXPECT_EXIT(
        {
            // Beside the child's data folder, which goes before the copy runs.
            const std::filesystem::path copy = std::filesystem::path(DataFolder).parent_path() / ReplacedProgram;
            std::filesystem::copy_file("/proc/self/exe", copy);
            RunCurrentTestAlone({copy}, DataFolder);
        },
        testing::ExitedWithCode(0), "\\[  PASSED  \\] 1 test");
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder));
}

TEST_F(CodeGeneratorTest, CallersAreNamedWhenTheLoaderStartsTheProgram) {
    // The loader, started as a program, loads this one itself. The system's link to the running image is then the
    // loader, whose file names no loader of its own.
    const std::string loader = ProgramFile().Interpreter();
    const bool deeper = CarriesDebugInformation();
    if (loader.empty()) {
        EXPECT_EQ(Callers::TextMaker(), deeper ? "asked by TextMaker." : "asked by cannot find method.");
        return;
    }
    if (!deeper) GTEST_SKIP() << "Without debug information, no frame past the caller is named.";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ScopedVariable temporary("TMPDIR", DataFolder);
    EXPECT_EXIT(RunCurrentTestAlone({loader, std::filesystem::read_symlink("/proc/self/exe")}, DataFolder),
                testing::ExitedWithCode(0), "\\[  PASSED  \\] 1 test");
    EXPECT_TRUE(std::filesystem::is_empty(DataFolder));
}

} // namespace
} // namespace Zeph
