/*
 * Writes the names of the baked files into a list that is itself an asset, and later checks that
 * each name in it can still be found, stopping at the first that cannot.
 */
#include "engine/assets/Inventory.h"

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/platform/Paths.h"

#include <fstream>
#include <sstream>

namespace Engine::Inventory {
namespace {

constexpr const char* ListFile = "Inventory.txt";

void Require(const std::string& file) {
    if (Resources::Exists(file)) return;
    throw std::runtime_error(
        Format("{0}/{1} is missing. Please build or install the game again.", Paths::ApplicationData(), file));
}

} // namespace

void Write() {
    const std::string path = Format("{0}/{1}", Paths::ApplicationData(), ListFile);
    std::ofstream list(path);
    // The stream has already created the list file, so the list names itself too.
    for (const std::string& file : Resources::List("")) {
        list << file << '\n';
    }
    // Flushing first brings out write errors that buffering would hide until the destructor.
    if (!list.flush()) throw std::runtime_error(path + " cannot be written.");
}

void RequireComplete() {
    Require(ListFile);
    std::istringstream list(Resources::ReadText(ListFile).value_or(""));
    for (std::string file; std::getline(list, file);) {
        Require(file);
    }
}

} // namespace Engine::Inventory
