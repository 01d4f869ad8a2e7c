#pragma once

#include "engine/base/Ref.h"
#include "engine/graphics/Texture.h"
#include "framework/Zeph.h"
#include "framework/storage/ByteView.h"

#include <map>

namespace Zeph {

class IFastTexture2DCallback;
class IFastTexture2DFactory;

/// Has the platform decode pictures, and matches its answers to the requests by number.
namespace FastTexture2DManager {

/// One request, and then its texture.
struct FastTexture2D {
    std::string ToString() const;

    std::string Path;
    int UUID = 0;
    int Width = 0;
    int Height = 0;
    bool IsLoaded = false;
    int GLTextureID = 0;
    /// Null when the picture could not be loaded.
    std::shared_ptr<Texture> NativeTexture;
    std::vector<std::uint8_t> Bytes;
    Ref<IFastTexture2DCallback> Caller;
};

/// The requests in flight and the textures made, by their uuid.
std::map<int, FastTexture2D>& Instances();

void SetFactory(std::unique_ptr<IFastTexture2DFactory> factory);

/// Loads a file of the streaming assets.
void CreateFastTexture2D(const std::string& path, IFastTexture2DCallback& caller);
void CreateFastTexture2D(ByteView bytes, IFastTexture2DCallback& caller);

/// Decodes a PNG or JPEG file on the spot, at its own size whatever size is expected. Throws `DataError` when it is
/// neither.
std::shared_ptr<Texture> CreateFastTexture2DSync(ByteView bytes, int width = 0, int height = 0);

/// Frees the texture and forgets the entry, which must not be used afterwards.
void CleanupFastTexture(FastTexture2D& entry);

/// Wraps the platform's texture and tells the caller.
void GLTextureCreateFinishedCallback(int uuid);

} // namespace FastTexture2DManager

class IFastTexture2DCallback : public virtual Referable {
public:
    virtual void OnFastTexture2DFinished(const FastTexture2DManager::FastTexture2D& texture) = 0;
};

/// The platform's side of the loader.
class IFastTexture2DFactory {
public:
    virtual ~IFastTexture2DFactory() = default;

    virtual void CreateFastTexture2D(const std::string& path, int uuid) = 0;
    virtual void CreateFastTexture2D(ByteView bytes, int uuid) = 0;
    virtual void CleanupFastTexture(const FastTexture2DManager::FastTexture2D& entry) = 0;
};

} // namespace Zeph
