/*
 * Reads each template on first request and hands out the same object afterwards. Paths being read
 * are marked, because reading one template may ask for others.
 */
#include "engine/scene/Templates.h"

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/scene/ObjectReader.h"

namespace Engine::Templates {
namespace {

struct State {
    Scene store{"Templates", -1, /*isLive*/ false};
    std::map<std::string, Ref<SceneObject>, std::less<>> byPath;
    std::set<std::string, std::less<>> beingRead;
};

} // namespace

SceneObject* Find(std::string_view path) {
    State& state = Lasting<State>();
    // An entry whose object has been destroyed counts as missing, and the template is read again.
    if (const auto known = state.byPath.find(path); known != state.byPath.end() && known->second) {
        return known->second.Get();
    }

    const std::string file = Format("Templates/{0}.json", path);
    if (path.starts_with('/') || !Resources::Exists(file)) return nullptr;

    // If A needs B and B needs A, the second request for A finds its mark and throws. Each level
    // removes its own mark on the way out, so a later request can try again.
    const auto [mark, isNew] = state.beingRead.emplace(path);
    if (!isNew) throw DataError(Format("the template \"{0}\" needs itself", path));
    try {
        // Named after the last part of the path: "UI/Button" gives "Button". Without a slash, npos
        // + 1 wraps to 0 and the whole path is the name.
        SceneObject& object = ObjectReader::ReadTemplate(file, path.substr(path.rfind('/') + 1));
        state.beingRead.erase(mark);
        state.byPath[std::string(path)] = object;
        return &object;
    } catch (...) {
        state.beingRead.erase(mark);
        throw;
    }
}

SceneObject& Get(std::string_view path) {
    if (SceneObject* const found = Find(path)) return *found;
    throw DataError(Format("unknown template \"{0}\"", path));
}

Scene& Store() {
    return Lasting<State>().store;
}

} // namespace Engine::Templates
