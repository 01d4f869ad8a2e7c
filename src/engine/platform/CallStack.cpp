#include "engine/platform/CallStack.h"

#include <cxxabi.h>
#include <dwarf.h>
#include <elfutils/libdwfl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <unwind.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>

namespace Engine {
namespace {

using Frame = CallStack::Frame;

/// Debug information is read from the loaded files alone. Looking for it in separate files may go out to the network,
/// and our own code carries its debug information inside.
int NoSeparateDebugFiles(Dwfl_Module*, void**, const char*, Dwarf_Addr, const char*, const char*, GElf_Word, char**) {
    return -1;
}

/// A file as the system knows it, whatever its name.
struct FileId {
    dev_t Device = 0;
    ino_t Inode = 0;
};

/// The file that the list of mappings names so, as it was when it was mapped.
std::optional<FileId> MappedFileNamed(std::string_view name) {
    std::ifstream mappings("/proc/self/maps");
    for (std::string line; std::getline(mappings, line);) {
        unsigned major = 0;
        unsigned minor = 0;
        unsigned long inode = 0;
        int path = 0;
        // "start-end permissions offset major:minor inode", then spaces up to the path, which may hold spaces too.
        if (std::sscanf(line.c_str(), "%*x-%*x %*s %*x %x:%x %lu %n", &major, &minor, &inode, &path) == 3 &&
            std::string_view(line).substr(static_cast<std::size_t>(path)) == name) {
            return FileId{makedev(major, minor), static_cast<ino_t>(inode)};
        }
    }
    return {};
}

/// Opens the file at the path only if it is the one given. A device is never opened, since opening one may wait.
int OpenIfSame(const char* path, FileId wanted) {
    struct stat named {};
    if (stat(path, &named) != 0 || !S_ISREG(named.st_mode)) return -1;
    const int file = open(path, O_RDONLY | O_CLOEXEC);
    struct stat found {};
    if (file >= 0 && fstat(file, &found) == 0 && found.st_dev == wanted.Device && found.st_ino == wanted.Inode) {
        return file;
    }
    if (file >= 0) close(file);
    return -1;
}

/// A file is opened by the name that the list of mappings gives it, while the file of that name is the one mapped.
/// The list names a file that was deleted or replaced while the program ran, as a rebuild during a run does,
/// "(deleted)", or the file now in its place is another; the program's own image can still be read through the link
/// that the system keeps to it. That link is not always the program: where the loader was started as a program and
/// loaded this one itself, the link is the loader. Either file is read only where it is the one mapped.
int OpenFile(Dwfl_Module* file, void** data, const char* name, Dwarf_Addr base, char** path, Elf** elf) {
    if (name[0] == '/') {
        if (const std::optional<FileId> mapped = MappedFileNamed(name)) {
            const int named = OpenIfSame(name, *mapped);
            return named >= 0 ? named : OpenIfSame("/proc/self/exe", *mapped);
        }
    }
    return dwfl_linux_proc_find_elf(file, data, name, base, path, elf);
}

/// The program and the libraries it had loaded at the first walk; what is loaded later has none of our code. The
/// library checks each part of a file against the file's size, so a damaged file yields no frames rather than a read
/// past its end.
Dwfl* LoadedFiles() {
    static const Dwfl_Callbacks callbacks{.find_elf = OpenFile, .find_debuginfo = NoSeparateDebugFiles};
    static const std::unique_ptr<Dwfl, decltype(&dwfl_end)> files = [] {
        std::unique_ptr<Dwfl, decltype(&dwfl_end)> listed(dwfl_begin(&callbacks), &dwfl_end);
        if (!listed) return listed;
        dwfl_report_begin(listed.get());
        const bool reported = dwfl_linux_proc_report(listed.get(), getpid()) == 0;
        // The files cannot be used unless the report was closed.
        if (dwfl_report_end(listed.get(), nullptr, nullptr) != 0 || !reported) listed.reset();
        return listed;
    }();
    return files.get();
}

/// The words that a conversion to a deduced type is written with.
constexpr std::string_view DeducedConversions[] = {"operator auto", "operator decltype(auto)"};
/// The qualifiers that may follow a member function's arguments, in the order in which they are written.
constexpr std::string_view ObjectQualifiers[] = {" &&", " &", " volatile", " const"};

/// The name of a conversion to a deduced type, which the debug information gives with the type deduced, "operator
/// int", where the signature and the symbol keep the word written. A conversion takes no arguments, so in the symbol
/// that word comes last but for the empty arguments and the qualifiers of the object: "Game::Hero::operator auto()
/// const &".
std::optional<std::string> DeducedConversionNamed(Dwarf_Die& function) {
    Dwarf_Attribute attribute;
    const char* const symbol = dwarf_formstring(dwarf_attr_integrate(&function, DW_AT_linkage_name, &attribute));
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        symbol ? abi::__cxa_demangle(symbol, nullptr, nullptr, &status) : nullptr, &std::free);
    if (!demangled) return {};
    std::string_view signature = demangled.get();
    for (const std::string_view qualifier : ObjectQualifiers) {
        if (signature.ends_with(qualifier)) signature.remove_suffix(qualifier.size());
    }
    for (const std::string_view deduced : DeducedConversions) {
        if (signature.ends_with("::" + std::string(deduced) + "()")) return std::string(deduced);
    }
    return {};
}

/// The function's own name, as the compiler spells it in the function's signature. An inlined copy, or a member
/// defined outside its class, finds it through the declaration.
std::optional<std::string> NameOf(Dwarf_Die& function) {
    Dwarf_Attribute attribute;
    const char* const name = dwarf_formstring(dwarf_attr_integrate(&function, DW_AT_name, &attribute));
    if (!name) return {};
    // The symbol is read only for a name that may be a conversion's.
    if (std::string_view(name).starts_with("operator ")) {
        if (std::optional<std::string> deduced = DeducedConversionNamed(function)) return deduced;
    }
    return name;
}

/// A lambda's body is a call operator that the compiler marks as one it made, as it marks none that the source writes.
bool IsLambda(Dwarf_Die& function, std::string_view name) {
    Dwarf_Attribute attribute;
    bool artificial = false;
    return name.starts_with("operator()") &&
           dwarf_formflag(dwarf_attr_integrate(&function, DW_AT_artificial, &attribute), &artificial) == 0 &&
           artificial;
}

/// Where an inlined function was called from, in the code it was inlined into.
void MoveToCallOf(Dwarf_Die& inlined, Dwarf_Die& unit, Frame& site) {
    Dwarf_Attribute attribute;
    Dwarf_Word file = 0;
    Dwarf_Word line = 0;
    Dwarf_Files* files = nullptr;
    const char* name = nullptr;
    if (dwarf_formudata(dwarf_attr(&inlined, DW_AT_call_file, &attribute), &file) == 0 &&
        dwarf_getsrcfiles(&unit, &files, nullptr) == 0) {
        name = dwarf_filesrc(files, file, nullptr, nullptr);
    }
    site.File = name ? name : "";
    site.Line =
        dwarf_formudata(dwarf_attr(&inlined, DW_AT_call_line, &attribute), &line) == 0 ? static_cast<int>(line) : 0;
}

/// Adds the scopes below the parent that hold the address, outermost first: the function whose code it is, then each
/// function inlined into the one before, with the blocks between them. Only a scope that holds the address is
/// searched, so most of a unit is passed over.
void AddScopesHolding(Dwarf_Die& parent, Dwarf_Addr address, std::vector<Dwarf_Die>& scopes) {
    Dwarf_Die child;
    for (int more = dwarf_child(&parent, &child); more == 0; more = dwarf_siblingof(&child, &child)) {
        const int tag = dwarf_tag(&child);
        const bool isScope =
            tag == DW_TAG_subprogram || tag == DW_TAG_inlined_subroutine || tag == DW_TAG_lexical_block;
        if (isScope && dwarf_haspc(&child, address) == 1) {
            scopes.push_back(child);
            return AddScopesHolding(child, address, scopes);
        }
    }
}

/// The functions at a call, innermost first: those inlined there, then the one whose code it is. None where the
/// call's code has no debug information.
std::vector<Frame> ReadFramesAt(Dwfl* files, std::uintptr_t call) {
    Dwfl_Module* const file = dwfl_addrmodule(files, call);
    Dwarf_Addr bias = 0;
    Dwarf_Die* const unit = file ? dwfl_module_addrdie(file, call, &bias) : nullptr;
    if (!unit) return {};
    std::vector<Dwarf_Die> scopes;
    AddScopesHolding(*unit, call - bias, scopes);

    Frame site;
    if (Dwfl_Line* const line = dwfl_module_getsrc(file, call)) {
        const char* const name = dwfl_lineinfo(line, nullptr, &site.Line, nullptr, nullptr, nullptr);
        site.File = name ? name : "";
    }
    std::vector<Frame> frames;
    for (auto scope = scopes.rbegin(); scope != scopes.rend(); ++scope) {
        const int tag = dwarf_tag(&*scope);
        if (tag == DW_TAG_lexical_block) continue;
        std::optional<std::string> name = NameOf(*scope);
        if (!name) return {};
        site.IsLambda = IsLambda(*scope, *name);
        site.Function = std::move(*name);
        frames.push_back(site);
        if (tag == DW_TAG_subprogram) return frames;
        MoveToCallOf(*scope, *unit, site);
    }
    // Code outside any function that the debug information describes.
    return {};
}

/// Each call is read once: finding the function that holds it walks the functions of its unit one after another.
const std::vector<Frame>& FramesAt(Dwfl* files, std::uintptr_t call) {
    static std::map<std::uintptr_t, std::vector<Frame>> read;
    if (const auto found = read.find(call); found != read.end()) return found->second;
    return read.emplace(call, ReadFramesAt(files, call)).first->second;
}

/// The library's state, which each read of a file changes, and the calls read so far are shared by every thread.
std::mutex& ReadingLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

CallStack CallStack::Capture(int deepest) {
    CallStack stack;
    if (deepest < 0) return stack;
    const std::size_t wanted = static_cast<std::size_t>(deepest) + 1;
    // Every machine frame holds one function at least, so one frame more than the functions asked for is enough: the
    // first is this function's own.
    struct Walk {
        std::vector<std::uintptr_t> Calls;
        std::size_t Wanted;
    } walk{{}, wanted + 1};
    _Unwind_Backtrace(
        [](_Unwind_Context* context, void* data) {
            Walk& walk = *static_cast<Walk*>(data);
            int beforeInstruction = 0;
            const std::uintptr_t address = _Unwind_GetIPInfo(context, &beforeInstruction);
            // A return address lies just past its call, which may be the last instruction of its function.
            walk.Calls.push_back(beforeInstruction ? address : address - 1);
            return walk.Calls.size() < walk.Wanted ? _URC_NO_REASON : _URC_END_OF_STACK;
        },
        &walk);
    const std::lock_guard reading(ReadingLock());
    Dwfl* const files = LoadedFiles();
    for (std::size_t i = 1; files && i < walk.Calls.size() && stack.frames.size() < wanted; ++i) {
        const std::vector<Frame>& here = FramesAt(files, walk.Calls[i]);
        if (here.empty()) break;
        stack.frames.insert(stack.frames.end(), here.begin(), here.end());
    }
    if (stack.frames.size() > wanted) stack.frames.resize(wanted);
    return stack;
}

} // namespace Engine
