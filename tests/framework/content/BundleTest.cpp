/*
 * Exercises bundle references from end to end: how they are compared and serialized, how several
 * load types deliver the same asset, and what is logged or thrown when something is missing or
 * damaged. The fixture appends entries to the manifest and hands back references by GUID; Await
 * then makes one asynchronous request, runs a few frames and returns the answer. Manifest, bundle
 * name and texture entries are reached through static accessors, so a test has to change them
 * before the load that depends on them.
 */
#include "framework/content/assetbundle/ZephBundle.h"

#include "engine/assets/AssetBundle.h"
#include "engine/audio/AudioClip.h"
#include "engine/graphics/Material.h"
#include "engine/platform/NativeTextures.h"
#include "framework/content/assetbundle/FastTexture2DAndroidClient.h"
#include "framework/content/assetbundle/FastTexture2DLoader.h"
#include "framework/storage/Samples.h"
#include "framework/storage/byteserializer/ByteSerializer.h"
#include "framework/utilities/files/FileHelper.h"
#include "framework/utilities/files/PathHelper.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace Zeph {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Collects the answers of both callback interfaces in one list, so a test can count them whichever
// route served the request.
struct Caller : IZephAsyncRequestFinished, IFastTexture2DCallback {
    void OnZephAsyncRequestFinished(const AnyAsset& object) override {
        Answers.push_back(object);
        // Then is emptied before it runs, so a follow-up that requests again happens once. Were it
        // left set, each answer would start another request without end.
        if (Then) std::exchange(Then, nullptr)();
    }

    void OnFastTexture2DFinished(const FastTexture2DManager::FastTexture2D& texture) override {
        Answers.emplace_back(texture.NativeTexture);
    }

    std::vector<AnyAsset> Answers;
    std::function<void()> Then;
};

/// Works on the baked bundle, to whose manifest a test may add entries.
class BundleTest : public EngineTest {
protected:
    using enum ZephBundleLoadType;

    // The entry and the returned reference are linked by GUID and default file ID alone. A GUID
    // that is already listed is not refused here, and the test of the damaged manifest relies on
    // that.
    static ZephBundleObject List(std::string guid, ZephBundleLoadType loadType, std::string path,
                                 ZephBundleObjectType type = ZephBundleObjectType::FastTexture) {
        ZephBundleManifestStore::Instance().Manifest.Entries.push_back(
            std::make_shared<ZephBundleManifestEntry>(ZephBundleManifestEntry{.GUID = guid,
                                                                              .FileID = ZephBundleObject::DefaultFileID,
                                                                              .ObjectType = type,
                                                                              .LoadType = loadType,
                                                                              .Path = path}));
        return ZephBundleObject(guid);
    }

    // The caller lives in this function, so its answer has to arrive within the five frames; none,
    // or more than one, fails the count. The check for empty keeps front() from being called on an
    // empty vector.
    AnyAsset Await(const ZephBundleObject& reference) {
        Caller caller;
        reference.LoadAssetAsync(caller);
        RunFrames(5);
        EXPECT_EQ(caller.Answers.size(), 1u) << reference.ToString();
        return caller.Answers.empty() ? AnyAsset() : caller.Answers.front();
    }

    const ZephBundleObject star{"ui/star"};
    const std::string starFile = "Pictures/ui/star.png";
};

TEST_F(BundleTest, AReferenceIsItsGuidAndFileId) {
    ByteSerializerRegistration20::_RegisterAsSerializer();
    const auto reference = std::make_shared<ZephBundleObject>("abc");
    EXPECT_EQ(reference->Key(), "abc_21300000");
    EXPECT_EQ(ByteSerializer::SerializeReturn(*reference), Samples::Hex("52 03 61 62 63 78 A0 86 94 0A"));

    ZephBundleObject elsewhere = *reference;
    elsewhere.SetBundleID(4);
    // The bundle ID takes no part in equality, so the hash must leave it out too; otherwise equal
    // references could land in different places of a hash container.
    EXPECT_EQ(elsewhere, *reference);
    EXPECT_EQ(elsewhere.GetHashCode(), reference->GetHashCode());

    // Deserializing into an existing object overwrites just the fields found in the input: the
    // file ID becomes 5 while the GUID stays abc.
    ByteSerializer::Instance().DeserializeObject(Samples::Hex("78 05"), reference);
    EXPECT_EQ(reference->Key(), "abc_5");
}

TEST_F(BundleTest, EveryWayOfLoadingGivesTheSamePicture) {
    const auto starBytes = Engine::Resources::ReadBytes("StreamingAssets/" + starFile);
    ASSERT_TRUE(starBytes);
    FileHelper::WriteAllBytes(DataFolder + "/star.png", *starBytes);
    // The saved copy lies directly in DataFolder but is listed with a leading "..", because
    // Documents paths start one folder further down.
    const ZephBundleObject references[] = {star, List("packed", Assetbundle, starFile),
                                           List("saved", Documents, "../star.png")};
    const ZephBundleObject direct = List("direct", StreamingAssets, starFile);

    const auto expected = direct.LoadAsset<Texture>();
    ASSERT_TRUE(expected);
    EXPECT_EQ(expected->Width(), star.Manifest()->Sprite->rect.width);
    // Guards the comparison below, which would also succeed if each route delivered nothing but
    // zeros.
    EXPECT_GT(*std::ranges::max_element(expected->Texels()), 0);
    // A wrong type throws, whereas an asset that cannot be loaded comes back as null.
    EXPECT_THROW(direct.LoadAsset<AudioClip>(), std::bad_cast);
    for (const ZephBundleObject& reference : references) {
        const auto texture = Await(reference).As<Texture>();
        ASSERT_TRUE(texture);
        EXPECT_TRUE(std::ranges::equal(texture->Texels(), expected->Texels()));
        // Compares the objects and not their texels: a synchronous load after the asynchronous one
        // must hand back the same texture.
        EXPECT_EQ(reference.LoadAsset<Texture>(), texture);
    }
}

TEST_F(BundleTest, EveryWayOfLoadingGivesTheSameSound) {
    const std::string name = "Sound/footstep_01_2";
    const std::string file = Engine::Resources::ReadText(name + ".ogg").value();
    FileHelper::WriteAllText(DataFolder + "/step.ogg", file);
    FileHelper::WriteAllText(DataFolder + "/sounds_bundle", AssetBundle::Pack({{"step.ogg", file}}));
    // The name stops at "sounds" although the file is sounds_bundle, since the suffix is added on
    // lookup; the test with the name "missing" finds missing_bundle in its errors. The path is
    // relative because names are resolved from the streaming assets folder.
    AssetBundles::GetBundle().Name =
        std::filesystem::relative(DataFolder, PathHelper::StreamingAssetsFolder()) / "sounds";

    constexpr auto Audio = ZephBundleObjectType::Audio;
    const ZephBundleObject references[] = {List("packed", Assetbundle, "step.ogg", Audio),
                                           List("built in", Resources, name, Audio),
                                           List("streamed", StreamingAssets, "../" + name + ".ogg", Audio),
                                           List("saved", Documents, "../step.ogg", Audio)};
    for (const ZephBundleObject& reference : references) {
        const auto clip = Await(reference).As<AudioClip>();
        ASSERT_TRUE(clip) << reference.ToString();
        EXPECT_EQ(clip->Length(), AudioClip::Load(name)->Length());
        EXPECT_EQ(Await(reference).As<AudioClip>(), clip);
    }
}

TEST_F(BundleTest, ALoaderPutsItsPictureOnItsMaterial) {
    // Created inactive so that reference, property name and material are in place before
    // activation starts the load.
    SceneObject& object = Make(R"({"active": false})");
    auto& loader = object.AddComponent<FastTexture2DLoader>();
    loader.Objects = star;
    loader.TextureProperties = "_MainTex";
    loader.material = std::make_shared<Material>();
    object.SetActive(true);
    RunFrames(5);
    ASSERT_TRUE(loader.material->MainTexture);
    EXPECT_EQ(&*loader.material->MainTexture, star.LoadAsset<Texture>().get());
}

TEST_F(BundleTest, OneLoadServesEveryCallerOnce) {
    Caller first, second;
    auto doomed = std::make_unique<Caller>();
    // Requests again from inside the callback, while other callers of the same load may still be
    // waiting for their answers.
    first.Then = [&] { star.LoadAssetAsync(first); };
    star.LoadAssetAsync(first);
    star.LoadAssetAsync(*doomed);
    star.LoadAssetAsync(second);
    // This caller dies with its request pending, so the delivery has to leave it out.
    doomed.reset();
    // Answers come in a later frame and not from within LoadAssetAsync.
    EXPECT_TRUE(first.Answers.empty());

    RunFrames(5);
    EXPECT_EQ(first.Answers.size(), 2u) << "one answer for each of its requests";
    EXPECT_EQ(second.Answers.size(), 1u);
    // Four requests, counting the one made in the callback, share a single entry.
    EXPECT_EQ(FastTexture2DManager::Instances().size(), 1u);

    FastTexture2DManager::FastTexture2D& entry = FastTexture2DManager::Instances().at(0);
    // Copied out first, because the cleanup works on the entry that holds it.
    const int textureId = entry.GLTextureID;
    FastTexture2DManager::CleanupFastTexture(entry);
    EXPECT_FALSE(NativeTextures::Wrap(textureId));
}

TEST_F(BundleTest, WhatIsMissingIsLoggedAndAnsweredWithNone) {
    // The GUID is listed but not with file ID 5, so this is a miss only if the lookup uses both
    // parts.
    ZephBundleObject otherFile = star;
    otherFile.SetFileID(5);
    const ZephBundleObject references[] = {
        ZephBundleObject("unlisted"),      otherFile,
        List("a", Assetbundle, "nowhere"), List("b", StreamingAssets, "nowhere"),
        List("c", Catalog, "nowhere"),     List("d", Resources, "nowhere"),
        List("e", Documents, "nowhere"),   List("f", StreamingAssets, "internal_bundle"),
    };
    for (const ZephBundleObject& reference : references) {
        EXPECT_FALSE(Await(reference));
        EXPECT_EQ(TakeErrors().size(), 1u) << reference.ToString();
    }
}

TEST_F(BundleTest, ADamagedManifestFailsEveryLookupAndIsNoMiss) {
    // Two entries with one key spoil the whole lookup: star is listed soundly and still cannot be
    // found.
    List("twice", Assetbundle, starFile);
    List("twice", Catalog, starFile);
    // The second attempt shows that the first failure leaves no partly filled index behind to
    // answer from.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THROW(star.Manifest(), DataError) << "not even the entries before the fault";
    }
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(BundleTest, AMissingOrDamagedBundleFileFailsItsLoads) {
    const ZephBundleObject packed = List("packed", Assetbundle, starFile);
    AssetBundles::GetBundle().Name = "missing";
    EXPECT_FALSE(star.LoadAsset<Texture>());
    EXPECT_FALSE(Await(packed));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing_bundle"), HasSubstr("missing_bundle")));

    const std::string whole = AssetBundle::Pack({{"name", "content"}});
    // Dropping the last byte is the smallest possible cut, and it must still be noticed.
    FileHelper::WriteAllText(DataFolder + "/cut", whole.substr(0, whole.size() - 1));
    EXPECT_FALSE(AssetBundle::LoadFromFile(DataFolder + "/cut"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("cut short")));
}

TEST_F(BundleTest, AMalformedAnswerOfThePluginIsDropped) {
    struct Recorder : INativeClass {
        void CallStatic(std::string_view method, std::span<const std::string_view> arguments) override {
            Calls.push_back(Format("{0} {1}", method, arguments.front()));
        }
        std::vector<std::string> Calls;
    };
    const auto plugin = std::make_shared<Recorder>();
    // Has to be set before the first texture request, which makes the manager send its callback
    // names to the plugin.
    NativeBridge::SetClass(NativeTextures::ClassName, plugin);

    Caller caller;
    FastTexture2DManager::CreateFastTexture2D(starFile, caller);
    // The text contains the separator used in attach answers, yet it must go back to the plugin
    // whole, as the argument of AttachTexture.
    NativeBridge::SendMessage("FastTexture2DManager", "OnTextureLoadFinished", "its;own text");
    // The first four are malformed and log one error each: empty, a field short, not a number, and
    // too large for a 32-bit integer. The last is well formed but names entry 5, which does not
    // exist, so it leads to the "Entry not found" message instead.
    for (const char* answer : {"", "0;1;2", "0;x;2;3", "0;99999999999;2;3", "5;1;2;3"}) {
        NativeBridge::SendMessage("FastTexture2DManager", "OnTextureAttachFinished", answer);
    }
    RunFrames(2);

    EXPECT_THAT(plugin->Calls, ElementsAre("SetTextureCallbackNames FastTexture2DManager", "AsyncLoadTexture 0",
                                           "AttachTexture its;own text"));
    EXPECT_EQ(TakeErrors().size(), 4u);
    EXPECT_THAT(Logged, testing::Contains("Entry not found"));
    EXPECT_TRUE(caller.Answers.empty());
}

} // namespace
} // namespace Zeph
