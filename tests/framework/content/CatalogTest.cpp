/*
 * Checks catalog loading against JSON held in memory: preloading by label, awaiting a load that
 * fails, and fetching sprite atlases on request. The fixture registers the type and provides the
 * files first; the tests then start loads and run frames until the answers arrive.
 */
#include "framework/content/catalog/CatalogDataAsset.h"

#include "engine/graphics/Sprite.h"
#include "framework/content/catalog/CatalogAtlasLoader.h"
#include "support/EngineTest.h"

namespace Zeph {
namespace {

// The two files hold different pitches, so the value tells which entry became the instance.
struct Tuning : CatalogDataAsset<Tuning> {
    static constexpr std::string_view TypeName = "Tuning";
    static void Describe(Fields<Tuning>& fields) { fields.Add("Pitch", &Tuning::Pitch); }

    int Pitch = 0;
};

class CatalogTest : public EngineTest {
protected:
    CatalogTest() {
        Catalog::RegisterTypes<Tuning>();
        // The first entry gives neither type nor path, so its address serves for both.
        Resources::Provide("Catalog.json", R"({"entries": [
            {"address": "Tuning"},
            {"address": "Baroque", "type": "Tuning", "path": "Old/Tuning", "labels": ["preload"]}]})");
        Resources::Provide("Tuning.json", R"({"Pitch": 440})");
        Resources::Provide("Old/Tuning.json", R"({"Pitch": 415})");
    }
};

TEST_F(CatalogTest, ALabelledAssetBecomesTheInstanceWhenPreloaded) {
    EXPECT_EQ(Tuning::Instance(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("Tuning")));

    const auto handle = Catalog::LoadAssetsAsync("preload");
    const Task<> loading = CatalogHandleExtensions::GetAwaiter(handle);
    EXPECT_FALSE(loading.IsDone());
    ASSERT_TRUE(RunUntil([&] { return loading.IsDone(); }));
    EXPECT_TRUE(CatalogHandleExtensions::GetAwaiter(handle).IsDone());

    ASSERT_EQ(handle.Result().size(), 1u);
    handle.Result()[0].Implementing<IAsyncPreload>()->Preload(handle.Result()[0]);
    EXPECT_EQ(Tuning::Instance()->Pitch, 415);

    // Called on a throwaway object, Preload loads the entry named after the type and replaces the
    // current instance, so 415 becomes 440.
    Tuning tuning;
    const Task<> byTypeName = tuning.Preload();
    ASSERT_TRUE(RunUntil([&] { return byTypeName.IsDone(); }));
    EXPECT_EQ(Tuning::Instance()->Pitch, 440);
}

TEST_F(CatalogTest, AFailedLoadEndsItsAwaiterNormally) {
    const auto handle = Catalog::LoadAssetAsync<Tuning>("Nowhere");
    const Task<> loading = CatalogHandleExtensions::GetAwaiter(handle);
    EXPECT_EQ(handle.WaitForCompletion(), nullptr);
    EXPECT_TRUE(handle.Error());
    // The awaiter does not pass the failure on, so code that awaits a load has to look at the
    // handle's Error.
    EXPECT_NO_THROW(loading.Result());
}

TEST_F(CatalogTest, AnswersRequestsForAtlases) {
    CatalogAtlasLoader::Init();
    std::vector<bool> found;
    for (const char* tag : {"ui", "nowhere"}) {
        // An unknown atlas is answered too, with null, so the requester is not left waiting.
        Catalog::AtlasRequested()(tag, [&](std::shared_ptr<SpriteAtlas> atlas) { found.push_back(atlas != nullptr); });
    }
    RunFrames(2);
    EXPECT_EQ(found, (std::vector{true, false}));
}

TEST_F(CatalogTest, AnAtlasThatOnlyTheCatalogKnowsComesOnRequest) {
    Resources::Provide("Catalog.json",
                       R"({"entries": [{"address": "Menu.spriteatlas", "type": "SpriteAtlas", "path": "ui"}]})");
    CatalogAtlasLoader::Init();
    // The first round misses but requests the atlas, which arrives during the frames; the second
    // round then finds the sprite.
    for (const bool isAnswered : {false, true}) {
        EXPECT_EQ(Sprite::Load("Menu/star") != nullptr, isAnswered);
        EXPECT_FALSE(Sprite::Load("nowhere/star"));
        RunFrames(2);
    }
}

} // namespace
} // namespace Zeph
