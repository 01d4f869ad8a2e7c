#include "framework/content/assetbundle/FastTexture2DAndroidClient.h"

#include "engine/platform/NativeBridge.h"
#include "engine/platform/NativeTextures.h"
#include "engine/scene/Scenes.h"
#include "framework/runtime/logging/ZephLogger.h"
#include "framework/utilities/text/IntExtension.h"

#include <charconv>

namespace Zeph {
namespace {

using namespace FastTextureAndroidImplementation;
using Receiver = FastTexture2DAndroidCallbackReceiver;

struct AttachAnswer {
    int UUID = 0;
    int TextureID = 0;
    int Width = 0;
    int Height = 0;
};

std::optional<AttachAnswer> ParseAnswer(std::string_view text) {
    AttachAnswer answer;
    for (int* number : {&answer.UUID, &answer.TextureID, &answer.Width, &answer.Height}) {
        const std::string_view part = text.substr(0, text.find(';'));
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), *number);
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        text.remove_prefix(std::min(part.size() + 1, text.size()));
    }
    return answer;
}

void Finish(const AttachAnswer& answer) {
    const auto found = FastTexture2DManager::Instances().find(answer.UUID);
    if (found == FastTexture2DManager::Instances().end()) return ZephLogger::Log("Entry not found");
    FastTexture2DManager::FastTexture2D& entry = found->second;
    entry.GLTextureID = answer.TextureID;
    entry.Width = answer.Width;
    entry.Height = answer.Height;
    FastTexture2DManager::GLTextureCreateFinishedCallback(answer.UUID);
}

Routine DecodeLater(std::vector<std::uint8_t> file, int uuid) {
    co_await NextFrame();
    const NativeTextures::Decoded texture = NativeTextures::Decode(file, uuid);
    Finish({uuid, texture.Id, texture.Width, texture.Height});
}

void CallPlugin(std::string_view method, std::initializer_list<std::string_view> arguments) {
    NativeBridge::CallStatic(NativeTextures::ClassName, method, arguments);
}

} // namespace

void FastTextureAndroidImplementation::Extension_SetTextureCallbackNames(std::string_view objectName,
                                                                         std::string_view loadMethodName,
                                                                         std::string_view attachMethodName) {
    CallPlugin("SetTextureCallbackNames", {objectName, loadMethodName, attachMethodName});
}

void FastTextureAndroidImplementation::Extension_AsyncLoadTexture(std::string_view uuid, std::string_view path) {
    CallPlugin(ASYNC_LOAD_TEXTURE_METHOD_NAME, {uuid, path});
}

void FastTextureAndroidImplementation::Extension_AttachTexture(std::string_view loadResult) {
    CallPlugin(ATTACH_TEXTURE_METHOD_NAME, {loadResult});
}

void FastTextureAndroidImplementation::Extension_CleanUpTexture(std::string_view uuid) {
    CallPlugin("CleanUpTexture", {uuid});
}

void Receiver::Describe(Fields<Receiver>& fields) {
    fields.Method(LoadMethodName, &Receiver::OnTextureLoadFinished);
    fields.Method(AttachCallbackMethodName, &Receiver::OnTextureAttachFinished);
}

void Receiver::OnTextureLoadFinished(std::string_view result) {
    Extension_AttachTexture(result);
}

void Receiver::OnTextureAttachFinished(std::string_view result) {
    if (const std::optional<AttachAnswer> answer = ParseAnswer(result)) return Finish(*answer);
    ZephLogger::LogError(Format("The texture plug-in gave a malformed answer: {0}", result));
}

void FastTexture2DAndroidClient::CreateInstance() {
    if (CallbackObject) return;
    CallbackObject = SceneObject::Create(std::string(CallbackObjectName));
    Scenes::DontDestroyOnLoad(*CallbackObject);
    Extension_SetTextureCallbackNames(CallbackObjectName, Receiver::LoadMethodName, Receiver::AttachCallbackMethodName);
    CallbackObject->AddComponent<Receiver>();
}

void FastTexture2DAndroidClient::CreateFastTexture2D(const std::string& path, int uuid) {
    CreateInstance();
    Extension_AsyncLoadTexture(IntExtension::ToStringFast(uuid), path);
}

void FastTexture2DAndroidClient::CreateFastTexture2D(ByteView bytes, int uuid) {
    Scheduler::Start(DecodeLater({bytes.begin(), bytes.end()}, uuid));
}

void FastTexture2DAndroidClient::CleanupFastTexture(const FastTexture2DManager::FastTexture2D& entry) {
    Extension_CleanUpTexture(IntExtension::ToStringFast(entry.UUID));
}

} // namespace Zeph
