/*
 * Keeps one entry per texture request in a shared table and passes the request to the factory
 * under the entry's number. The answer comes back through GLTextureCreateFinishedCallback, which
 * finds the entry by that number, so GLTextureID has to be stored in the entry before the call.
 * Entries stay in the table until CleanupFastTexture removes them.
 */
#include "framework/content/assetbundle/FastTexture2DManager.h"

#include "engine/base/Format.h"
#include "engine/base/Lasting.h"
#include "engine/platform/NativeTextures.h"
#include "framework/content/assetbundle/FastTexture2DAndroidClient.h"

#include <utility>

namespace Zeph::FastTexture2DManager {
namespace {

struct State {
    std::map<int, FastTexture2D> Instances;
    int TextureCounter = 0;
    std::unique_ptr<IFastTexture2DFactory> Factory = std::make_unique<FastTexture2DAndroidClient>();
};

IFastTexture2DFactory& Factory() {
    return *Lasting<State>().Factory;
}

FastTexture2D& GetEntry(IFastTexture2DCallback& caller) {
    int& counter = Lasting<State>().TextureCounter;
    // Takes the current number and steps the counter. After INT32_MAX - 1 the sum is INT32_MAX,
    // whose remainder is 0, so numbering starts again without overflowing.
    const int uuid = std::exchange(counter, (counter + 1) % INT32_MAX);
    return Instances()[uuid] = {.UUID = uuid, .Caller = caller};
}

} // namespace

std::string FastTexture2D::ToString() const {
    return Format("{0}, {1}, {2}", Path, UUID, GLTextureID);
}

std::map<int, FastTexture2D>& Instances() {
    return Lasting<State>().Instances;
}

void SetFactory(std::unique_ptr<IFastTexture2DFactory> factory) {
    Lasting<State>().Factory = std::move(factory);
}

void CreateFastTexture2D(const std::string& path, IFastTexture2DCallback& caller) {
    FastTexture2D& entry = GetEntry(caller);
    entry.Path = path;
    Factory().CreateFastTexture2D(path, entry.UUID);
}

void CreateFastTexture2D(ByteView bytes, IFastTexture2DCallback& caller) {
    FastTexture2D& entry = GetEntry(caller);
    entry.Bytes.assign(bytes.begin(), bytes.end());
    Factory().CreateFastTexture2D(bytes, entry.UUID);
}

std::shared_ptr<Texture> CreateFastTexture2DSync(ByteView bytes, int, int) {
    std::shared_ptr<Texture> texture = Texture::Decode(bytes);
    if (!texture) throw DataError("The bytes are not a picture");
    return texture;
}

void CleanupFastTexture(FastTexture2D& entry) {
    entry.IsLoaded = false;
    // An id of 0 means that no platform texture was recorded, so the factory has nothing to free.
    if (entry.GLTextureID != 0) Factory().CleanupFastTexture(entry);
    // Copied first, because erasing destroys the entry that holds the number.
    const int uuid = entry.UUID;
    Instances().erase(uuid);
}

void GLTextureCreateFinishedCallback(int uuid) {
    // Throws std::out_of_range for a number that is not in the table, such as one already cleaned
    // up.
    FastTexture2D& entry = Instances().at(uuid);
    entry.NativeTexture = NativeTextures::Wrap(entry.GLTextureID);
    if (!entry.NativeTexture) Log::Error("The texture could not be loaded: " + entry.ToString());
    // Set after a failure too, so success shows only in NativeTexture, and the caller is told
    // either way.
    entry.IsLoaded = true;
    if (entry.Caller) entry.Caller->OnFastTexture2DFinished(entry);
}

} // namespace Zeph::FastTexture2DManager
