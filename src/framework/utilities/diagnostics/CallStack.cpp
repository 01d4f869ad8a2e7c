#include "framework/utilities/diagnostics/CallStack.h"

#include "engine/base/Format.h"
#include "framework/utilities/diagnostics/Demangle.h"

#include <elf.h>
#include <execinfo.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>

namespace Zeph {
namespace {

/// No real stack is this deep; the cap keeps a wild depth from asking for a wild buffer.
constexpr int DeepestWalk = 1 << 16;
/// Room for the frames of the walk itself, and for this file's.
constexpr int WalkersFrames = 3;

/// The loaded file that holds an address, and how far from its link-time addresses it was loaded.
struct LoadedFile {
    std::string Path;
    std::uintptr_t Bias = 0;
};

std::optional<LoadedFile> FileHolding(std::uintptr_t address) {
    struct Search {
        std::uintptr_t Address;
        std::optional<LoadedFile> Found;
    } search{address, {}};
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            Search& search = *static_cast<Search*>(data);
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                const std::uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                if (segment.p_type != PT_LOAD || search.Address < start || search.Address >= start + segment.p_memsz) {
                    continue;
                }
                // The program itself goes by no name here.
                const bool isProgram = !info->dlpi_name || !*info->dlpi_name;
                search.Found = LoadedFile{isProgram ? "/proc/self/exe" : info->dlpi_name, info->dlpi_addr};
                return 1;
            }
            return 0;
        },
        &search);
    return search.Found;
}

/// The functions of one file by their link-time addresses, read from its full symbol table where it kept one,
/// else from the table of the symbols it exports.
class SymbolTable {
public:
    explicit SymbolTable(const std::string& path) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        struct stat status {};
        void* const mapped = fstat(file, &status) == 0 && status.st_size > 0
                                 ? mmap(nullptr, status.st_size, PROT_READ, MAP_PRIVATE, file, 0)
                                 : MAP_FAILED;
        close(file);
        if (mapped == MAP_FAILED) return;
        // The mapping stays for the run: the names point into it.
        Read({static_cast<const char*>(mapped), static_cast<std::size_t>(status.st_size)});
    }

    struct Function {
        std::uintptr_t Start;
        std::uintptr_t End;
        const char* Name;
    };

    const Function* FunctionAt(std::uintptr_t address) const {
        const auto after = std::ranges::upper_bound(functions, address, {}, &Function::Start);
        if (after == functions.begin()) return nullptr;
        const Function& found = *std::prev(after);
        return address < found.End ? &found : nullptr;
    }

private:
    /// Copies a record out of the file, which promises no alignment to this reader.
    template <class Record>
    static std::optional<Record> At(std::string_view bytes, std::uint64_t offset) {
        if (offset > bytes.size() || bytes.size() - offset < sizeof(Record)) return {};
        Record record;
        std::memcpy(&record, bytes.data() + offset, sizeof(Record));
        return record;
    }

    void Read(std::string_view bytes) {
        const auto header = At<ElfW(Ehdr)>(bytes, 0);
        if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 ||
            header->e_shentsize != sizeof(ElfW(Shdr))) {
            return;
        }
        const auto section = [&](int index) {
            return At<ElfW(Shdr)>(bytes, header->e_shoff + index * sizeof(ElfW(Shdr)));
        };
        std::optional<ElfW(Shdr)> symbols;
        for (int i = 0; i < header->e_shnum; ++i) {
            const auto each = section(i);
            if (each && (each->sh_type == SHT_SYMTAB || (each->sh_type == SHT_DYNSYM && !symbols))) symbols = each;
        }
        const auto names = symbols ? section(static_cast<int>(symbols->sh_link)) : std::nullopt;
        if (!names || names->sh_offset > bytes.size() || bytes.size() - names->sh_offset < names->sh_size ||
            names->sh_size == 0 || bytes[names->sh_offset + names->sh_size - 1] != '\0') {
            return;
        }
        for (std::uint64_t at = 0; at + sizeof(ElfW(Sym)) <= symbols->sh_size; at += sizeof(ElfW(Sym))) {
            const auto symbol = At<ElfW(Sym)>(bytes, symbols->sh_offset + at);
            if (!symbol || ELF64_ST_TYPE(symbol->st_info) != STT_FUNC || symbol->st_size == 0 ||
                symbol->st_shndx == SHN_UNDEF || symbol->st_name >= names->sh_size) {
                continue;
            }
            functions.push_back({symbol->st_value, symbol->st_value + symbol->st_size,
                                 bytes.data() + names->sh_offset + symbol->st_name});
        }
        std::ranges::sort(functions, {}, &Function::Start);
    }

    std::vector<Function> functions;
};

const SymbolTable& SymbolsOf(const std::string& path) {
    static std::map<std::string, SymbolTable> read;
    return read.try_emplace(path, path).first->second;
}

/// The function that holds a running address: its mangled name, and where it starts as loaded.
struct Holder {
    const char* Name;
    std::uintptr_t Start;
};

std::optional<Holder> HolderOf(std::uintptr_t address) {
    const std::optional<LoadedFile> file = FileHolding(address);
    const SymbolTable::Function* const found = file ? SymbolsOf(file->Path).FunctionAt(address - file->Bias) : nullptr;
    if (!found) return {};
    return Holder{found->Name, found->Start + file->Bias};
}

/// A return address lies just past its call, which may be the last instruction of its function.
std::uintptr_t CallOf(void* returnAddress) {
    return reinterpret_cast<std::uintptr_t>(returnAddress) - 1;
}

} // namespace

CallStack CallStack::Capture(int deepest) {
    CallStack stack;
    if (deepest < 0 || deepest > DeepestWalk) return stack;
    // The walk may begin inside the walker, which a sanitizer wraps, so the frames start after the one in this
    // function. Without a symbol table to find it by, no frame can be vouched for.
    std::vector<void*> found(deepest + 1 + WalkersFrames);
    found.resize(backtrace(found.data(), static_cast<int>(found.size())));
    const auto self = reinterpret_cast<std::uintptr_t>(&CallStack::Capture);
    const auto own = std::ranges::find_if(found, [&](void* each) {
        const std::optional<Holder> holder = HolderOf(CallOf(each));
        return holder && holder->Start == self;
    });
    if (own != found.end()) stack.returns.assign(own + 1, found.end());
    if (stack.Size() > deepest + 1) stack.returns.resize(deepest + 1);
    return stack;
}

std::optional<std::string> CallStack::Function(int frame) const {
    const std::optional<Holder> holder = HolderOf(CallOf(returns.at(frame)));
    if (!holder) return {};
    return Demangle(holder->Name).value_or(holder->Name);
}

std::string CallStack::Site(int frame) const {
    const std::uintptr_t call = CallOf(returns.at(frame));
    const std::optional<LoadedFile> file = FileHolding(call);
    return file ? file->Path + ":" + Engine::ToText(call - file->Bias) : Engine::ToText(call);
}

} // namespace Zeph
