#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/content/assetbundle/FastTexture2DManager.h"

namespace Zeph {

/// The calls into the platform's texture plug-in.
namespace FastTextureAndroidImplementation {

inline constexpr std::string_view ASYNC_LOAD_TEXTURE_METHOD_NAME = "AsyncLoadTexture";
inline constexpr std::string_view ATTACH_TEXTURE_METHOD_NAME = "AttachTexture";

void Extension_SetTextureCallbackNames(std::string_view objectName, std::string_view loadMethodName,
                                       std::string_view attachMethodName);
void Extension_AsyncLoadTexture(std::string_view uuid, std::string_view path);
void Extension_AttachTexture(std::string_view loadResult);
void Extension_CleanUpTexture(std::string_view uuid);

} // namespace FastTextureAndroidImplementation

/// The build step of the plug-in, which has nothing to do at run time.
namespace FastTextureAndroidPreprocessor {

inline constexpr std::string_view NativeExtensionDefineSymbol = "NativeExtension";
inline void Preprocess() {}

} // namespace FastTextureAndroidPreprocessor

/// Takes the plug-in's answers.
class FastTexture2DAndroidCallbackReceiver final : public Component {
public:
    static constexpr std::string_view TypeName = "FastTexture2DAndroidCallbackReceiver";
    static void Describe(Fields<FastTexture2DAndroidCallbackReceiver>& fields);

    static constexpr std::string_view LoadMethodName = "OnTextureLoadFinished";
    static constexpr std::string_view AttachCallbackMethodName = "OnTextureAttachFinished";

    void OnTextureLoadFinished(std::string_view result);

    /// `result` is "uuid;texture id;width;height". Anything else is logged and dropped.
    void OnTextureAttachFinished(std::string_view result);
};

/// Loads textures through the plug-in.
class FastTexture2DAndroidClient final : public IFastTexture2DFactory {
public:
    static constexpr std::string_view CallbackObjectName = "FastTexture2DManager";

    /// Makes the object that the plug-in answers to, unless it exists.
    static void CreateInstance();

    void CreateFastTexture2D(const std::string& path, int uuid) override;

    /// The plug-in takes only files, so bytes are decoded here, in the next frame.
    void CreateFastTexture2D(ByteView bytes, int uuid) override;

    void CleanupFastTexture(const FastTexture2DManager::FastTexture2D& entry) override;

    static inline Ref<SceneObject> CallbackObject;
};

} // namespace Zeph
