/*
 * Checks the baked tables against what the code expects of them: texts for the keys, prices that
 * the rewards can cover, and pictures that load. The fixture registers the serializers after the
 * engine has started and before a test body reads a table.
 */
#include "game/tables/ByteSerializerRegistration.h"
#include "game/tables/ImageContainer.h"
#include "game/tables/LanguageManagerGenerated.h"
#include "game/tables/LayerDatabase.h"
#include "game/tables/MapSettingsDatabase.h"
#include "support/EngineTest.h"

namespace Sylva {
namespace {

/// Reads the baked files.
class DataFileTest : public EngineTest {
protected:
    DataFileTest() { ByteSerializerRegistration::RegisterAll(); }
};

// Two kinds of key are checked. Those with a getter must give a text that differs from the key
// itself, and those that are plain names must be contained in the language table. The last line
// also proves that a number is put into its text.
TEST_F(DataFileTest, EveryKeyThatCodeNamesHasAText) {
    using namespace LanguageManagerGenerated;
    for (const TextGetter& get : {get_ability_description_doublejump,
                                  get_ability_description_lightblast,
                                  get_ability_description_longjump,
                                  get_ability_description_parachute,
                                  get_ability_new_header,
                                  get_claim,
                                  get_failed,
                                  get_level,
                                  get_popup_button_getmore,
                                  get_popup_description_notenough,
                                  get_push_day_1_description,
                                  get_push_day_1_title,
                                  get_push_day_2_description,
                                  get_push_day_2_title,
                                  get_push_day_3_description,
                                  get_push_day_3_title,
                                  get_tutorial_double_jump,
                                  get_tutorial_light_blast,
                                  get_tutorial_long_jump,
                                  get_tutorial_parachute}) {
        EXPECT_NE(get(), get.Key);
    }
    for (const std::string_view key :
         {popup_button_ok, popup_description_novideofeed, rewardbox_description_claim, rewardbox_description_video,
          rewardbox_title_getmorelight, rewardbox_title_outoflife, rewardbox_title_surprisebox, watch}) {
        EXPECT_TRUE(LanguageManager::Contains(key)) << key;
    }
    EXPECT_EQ(LanguageManager::GetFormat("level", 7), "Level 7");
}

TEST_F(DataFileTest, HalfOfTheOrbsPayForBlastsAndAContinueInEveryLevel) {
    constexpr int HalfOfTheFewestOrbs = 15;
    constexpr int ThreeBlasts = 15;
    // The orbs and the blasts are both 15, so they cancel out, and what is tested is that the
    // reward covers half the refill price: a price of 40 needs a reward of at least 20.
    for (int level = 1; level <= 26; ++level) {
        const MapSettings* settings = MapSettingsDatabase::Instance().GetMapSetting(level);
        // Stops the test here, because the lines below read through the pointer.
        ASSERT_TRUE(settings) << level;
        // A continue halfway through costs half the full price.
        EXPECT_GE(HalfOfTheFewestOrbs + settings->CompletionLightReward1,
                  ThreeBlasts + settings->LifeFullRefillPrice / 2);
    }
    // The table ends at level 26, and a level past its end gives null. A new level needs both this
    // number and the loop's bound raised.
    EXPECT_FALSE(MapSettingsDatabase::Instance().GetMapSetting(27));
}

TEST_F(DataFileTest, ThePicturesOfTheTablesLoadFromTheBundle) {
    // The exact count keeps the loop below from passing on an empty shop.
    ASSERT_EQ(Shop::Instance().Items.size(), 6u);
    for (const ShopItem& item : Shop::Instance().Items) {
        EXPECT_EQ(item.PaymentType, PaymentType::Advert);
        EXPECT_TRUE(item.Image.value().LoadAsset<Texture>()) << item.ItemID;
    }
    EXPECT_TRUE(ImageContainer::GetRewardImage(BuyRewardType::Life).value().LoadAsset<Texture>());
    EXPECT_FALSE(LayerDatabase::Instance().Layer.empty());
}

} // namespace
} // namespace Sylva
