/*
 * Keeps the template paths in one place, so that code refers to a screen by constant instead of
 * repeating the string. The compiler cannot tell whether a path exists; a moved template needs its
 * string changed here.
 */
#pragma once

#include <string_view>

/// The resource paths of the screen templates.
namespace Sylva::SylvaPathHelper {

inline constexpr std::string_view TEMPLATE_ABILITYGAINEDGUI = "GUI/AbilityGainedGUI";
inline constexpr std::string_view TEMPLATE_BUYGUI = "GUI/BuyGUI";
inline constexpr std::string_view TEMPLATE_DEVELOPERGUI = "GUI/DeveloperGUI";
inline constexpr std::string_view TEMPLATE_INGAMEGUI = "GUI/IngameGUI";
// The path has no GUI suffix although the constant does, so paths cannot be derived from the
// names.
inline constexpr std::string_view TEMPLATE_OPTIONSGUI = "GUI/Options";
inline constexpr std::string_view TEMPLATE_PAUSEGUI = "GUI/PauseGUI";
inline constexpr std::string_view TEMPLATE_VICTORYSCREENGUI = "GUI/VictoryScreenGUI";
inline constexpr std::string_view TEMPLATE_TAPTOSTART = "GUI/TapToStart";
inline constexpr std::string_view TEMPLATE_OUTOFLIVESGUI = "GUI/OutOfLivesGUI";
inline constexpr std::string_view TEMPLATE_ANDROIDGUI = "GUI/AndroidGUI";
inline constexpr std::string_view TEMPLATE_SHOWTAPALERTGUI = "GUI/ShowTapAlertGUI";

} // namespace Sylva::SylvaPathHelper
