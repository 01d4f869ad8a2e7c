/*
 * Loads pictures on request and keeps them in one shared store until they are cleaned up. A text
 * call reaches the plug-in, which reads and decodes the file on the spot and sends the outcome as
 * a message; its receiver then passes the id to Wrap to get the texture.
 */
#include "engine/platform/NativeTextures.h"

#include "engine/assets/Resources.h"
#include "engine/base/Format.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/Paths.h"

namespace Engine::NativeTextures {
namespace {

struct Kept {
    int Id;
    std::shared_ptr<Texture> Picture;
};

struct Store {
    std::map<int, Kept> ByRequest;
    int LastId = 0;
};

int ToRequest(std::string_view text) {
    return std::stoi(std::string(text));
}

class Plugin final : public INativeClass {
public:
    void CallStatic(std::string_view method, std::span<const std::string_view> arguments) override {
        // A known name with the wrong number of arguments matches nothing either, and ends in the
        // exception below.
        const auto is = [&](std::string_view name, std::size_t count) {
            return method == name && arguments.size() == count;
        };
        // Has to come before the first load, since the answers go to the names stored here.
        if (is("SetTextureCallbackNames", 3)) {
            receiver = arguments[0];
            loadFinished = arguments[1];
            attachFinished = arguments[2];
        } else if (is("AsyncLoadTexture", 2)) {
            Load(ToRequest(arguments[0]), arguments[1]);
        } else if (is("AttachTexture", 1)) {
            // The texture is ready as soon as it is decoded, so the result of the load is already the answer.
            NativeBridge::SendMessage(receiver, attachFinished, std::string(arguments[0]));
        } else if (is("CleanUpTexture", 1)) {
            Lasting<Store>().ByRequest.erase(ToRequest(arguments[0]));
        } else {
            throw std::invalid_argument(Format("{0} has no method {1}", ClassName, method));
        }
    }

private:
    void Load(int request, std::string_view path) const {
        // Resources are named from the assets folder on: "/opt/game/assets/StreamingAssets" less
        // "/opt/game/assets" and its slash leaves "StreamingAssets".
        const std::string folder = Paths::StreamingAssets().substr(Paths::ApplicationData().size() + 1);
        const auto file = Resources::ReadBytes(Format("{0}/{1}", folder, path));
        // A missing or unreadable picture is answered too: request 7 then sends "7;0;0;0".
        const auto [id, width, height] = file ? Decode(*file, request) : Decoded();
        NativeBridge::SendMessage(receiver, loadFinished, Format("{0};{1};{2};{3}", request, id, width, height));
    }

    std::string receiver;
    std::string loadFinished;
    std::string attachFinished;
};

} // namespace

std::shared_ptr<INativeClass> MakePlugin() {
    return std::make_shared<Plugin>();
}

Decoded Decode(std::span<const std::uint8_t> file, int request) {
    const std::shared_ptr<Texture> texture = Texture::Decode(file);
    if (!texture) return {};
    Store& store = Lasting<Store>();
    // Counting up first makes 1 the first id, which leaves 0 for failure. A request number used
    // again drops its earlier texture from the store.
    store.ByRequest[request] = {++store.LastId, texture};
    return {store.LastId, texture->Width(), texture->Height()};
}

std::shared_ptr<Texture> Wrap(int id) {
    for (const auto& [request, kept] : Lasting<Store>().ByRequest) {
        if (kept.Id == id) return kept.Picture;
    }
    return nullptr;
}

} // namespace Engine::NativeTextures
