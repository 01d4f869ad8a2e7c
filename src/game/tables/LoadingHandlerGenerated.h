#pragma once

#include "framework/runtime/loadinghandler/IPreloadSingleton.h"
#include "game/Sylva.h"

#include <array>
#include <string_view>
#include <vector>

/// What the scene flow needs to know of this game.
namespace Sylva::LoadingHandlerGenerated {

/// The build indices.
enum { SCENE_LOGO, SCENE_INTRO, SCENE_MAINMENU, SCENE_LOADING, SCENE_GAMESCENE, SCENE_OUTRO };

inline constexpr std::array<std::string_view, 6> Scenes{"Logo", "Intro", "MainMenu", "Loading", "gameScene", "Outro"};

/// The five data files, which the first call reads.
std::vector<IPreloadSingleton*> IPreloadSingletons();

/// Hands both tables to `LoadingHandler`.
void Initialize();

} // namespace Sylva::LoadingHandlerGenerated
