/*
 * Gives each text key a C++ name, in two forms. The `get_` constants are callable objects that
 * fetch the text through LanguageManager, so `get_claim()` yields a finished string. The plain
 * constants are only the key, for code that passes it on.
 */
#pragma once

#include "framework/content/languagemanager/LanguageManager.h"
#include "game/Sylva.h"

/// The text keys that code names, so that a misspelt one does not compile. The texts are in assets/data/texts.
namespace Sylva::LanguageManagerGenerated {

/// Call it for the key's text in the current language.
struct TextGetter {
    // The lookup happens at each call and nothing is kept here, so text fetched before a change of
    // language stays in the old one until the caller asks again.
    std::string operator()() const { return LanguageManager::Get(Key); }

    // A view that owns nothing. The constants below point it at string literals, which live as
    // long as the program; a getter built on a temporary string would dangle.
    std::string_view Key;
};

// The compiler checks the constant's name but not the string in the braces, so a renamed key has
// to be changed in both places and in the texts.
inline constexpr TextGetter get_ability_description_doublejump{"ability_description_doublejump"};
inline constexpr TextGetter get_ability_description_lightblast{"ability_description_lightblast"};
inline constexpr TextGetter get_ability_description_longjump{"ability_description_longjump"};
inline constexpr TextGetter get_ability_description_parachute{"ability_description_parachute"};
inline constexpr TextGetter get_ability_new_header{"ability_new_header"};
inline constexpr TextGetter get_claim{"claim"};
inline constexpr TextGetter get_failed{"failed"};
inline constexpr TextGetter get_level{"level"};
inline constexpr TextGetter get_popup_button_getmore{"popup_button_getmore"};
inline constexpr TextGetter get_popup_description_notenough{"popup_description_notenough"};
inline constexpr TextGetter get_push_day_1_description{"push_day_1_description"};
inline constexpr TextGetter get_push_day_1_title{"push_day_1_title"};
inline constexpr TextGetter get_push_day_2_description{"push_day_2_description"};
inline constexpr TextGetter get_push_day_2_title{"push_day_2_title"};
inline constexpr TextGetter get_push_day_3_description{"push_day_3_description"};
inline constexpr TextGetter get_push_day_3_title{"push_day_3_title"};
inline constexpr TextGetter get_tutorial_double_jump{"tutorial_double_jump"};
inline constexpr TextGetter get_tutorial_light_blast{"tutorial_light_blast"};
inline constexpr TextGetter get_tutorial_long_jump{"tutorial_long_jump"};
inline constexpr TextGetter get_tutorial_parachute{"tutorial_parachute"};

// Keys that are handed to a screen, which looks the text up itself.
inline constexpr std::string_view popup_button_ok = "popup_button_ok";
// These have no call operator: using one where a text is expected would show the key itself.
inline constexpr std::string_view popup_description_novideofeed = "popup_description_novideofeed";
inline constexpr std::string_view rewardbox_description_claim = "rewardbox_description_claim";
inline constexpr std::string_view rewardbox_description_video = "rewardbox_description_video";
inline constexpr std::string_view rewardbox_title_getmorelight = "rewardbox_title_getmorelight";
inline constexpr std::string_view rewardbox_title_outoflife = "rewardbox_title_outoflife";
inline constexpr std::string_view rewardbox_title_surprisebox = "rewardbox_title_surprisebox";
inline constexpr std::string_view watch = "watch";

} // namespace Sylva::LanguageManagerGenerated
