/*
 * Gives the game's sounds names that the compiler can check, so that code refers to a constant
 * instead of typing a path. The constants are built at compile time and, being inline, are shared
 * by the source files that include them. Apart from the last one, each name is its path with the
 * slashes and the dot turned into underscores.
 */
#pragma once

#include "framework/content/audio/AudioManager.h"
#include "game/Sylva.h"

/// Every sound of the game. Their clips and settings are in the "AudioManager" asset.
namespace Sylva::AudioManagerGenerated {

using Sound = Zeph::AudioManager::GeneratedAudioObject;

// For example, "Assets/Audio/SFX/new_ability.wav" loses three slashes and a dot to underscores.
// This is the one sound under Assets/Audio; the other paths lie under Assets/Resources.
inline constexpr Sound Assets_Audio_SFX_new_ability_wav{"Assets/Audio/SFX/new_ability.wav"};
// The compiler checks the name of a constant but not its string: a mistyped path still builds.
inline constexpr Sound Assets_Resources_Music_in_game_wav{"Assets/Resources/Music/in_game.wav"};
inline constexpr Sound Assets_Resources_Music_main_menu_wav{"Assets/Resources/Music/main_menu.wav"};
inline constexpr Sound Assets_Resources_SFX_ambience_wav{"Assets/Resources/SFX/ambience.wav"};
inline constexpr Sound Assets_Resources_SFX_boss_breathing_wav{"Assets/Resources/SFX/boss_breathing.wav"};
inline constexpr Sound Assets_Resources_SFX_boss_footstep_wav{"Assets/Resources/SFX/boss_footstep.wav"};
inline constexpr Sound Assets_Resources_SFX_boss_roar_homing_wav{"Assets/Resources/SFX/boss_roar_homing.wav"};
inline constexpr Sound Assets_Resources_SFX_boss_roar_throw_wav{"Assets/Resources/SFX/boss_roar_throw.wav"};
// The spelling is the same in the name and in the path. Changing the string alone would make it a
// different path.
inline constexpr Sound Assets_Resources_SFX_bubble_birt_wav{"Assets/Resources/SFX/bubble_birt.wav"};
inline constexpr Sound Assets_Resources_SFX_bubble_death_wav{"Assets/Resources/SFX/bubble_death.wav"};
inline constexpr Sound Assets_Resources_SFX_button_hit_wav{"Assets/Resources/SFX/button_hit.wav"};
inline constexpr Sound Assets_Resources_SFX_cell_pickup_wav{"Assets/Resources/SFX/cell_pickup.wav"};
inline constexpr Sound Assets_Resources_SFX_checkpoint_wav{"Assets/Resources/SFX/checkpoint.wav"};
inline constexpr Sound Assets_Resources_SFX_end_gate_effect_wav{"Assets/Resources/SFX/end_gate_effect.wav"};
inline constexpr Sound Assets_Resources_SFX_sylva_arrow_fly_loop_wav{"Assets/Resources/SFX/sylva_arrow_fly_loop.wav"};
inline constexpr Sound Assets_Resources_SFX_sylva_birt_wav{"Assets/Resources/SFX/sylva_birt.wav"};
// The digits belong to the file name, and no second take is listed beside it.
inline constexpr Sound Assets_Resources_SFX_sylva_breath01_wav{"Assets/Resources/SFX/sylva_breath01.wav"};
inline constexpr Sound Assets_Resources_SFX_sylva_death_wav{"Assets/Resources/SFX/sylva_death.wav"};
// A separate sound from the plain jump on the next line, although the names start alike.
inline constexpr Sound Assets_Resources_SFX_sylva_jump_or_land01_wav{"Assets/Resources/SFX/sylva_jump_or_land01.wav"};
inline constexpr Sound Assets_Resources_SFX_sylva_jump_wav{"Assets/Resources/SFX/sylva_jump.wav"};
inline constexpr Sound Assets_Resources_SFX_sylva_parachute_wav{"Assets/Resources/SFX/sylva_parachute.wav"};
inline constexpr Sound Assets_Resources_SFX_sylva_shot_wav{"Assets/Resources/SFX/sylva_shot.wav"};
inline constexpr Sound Assets_Resources_SFX_footstep_01_wav{"Assets/Resources/SFX/footstep_01.wav"};
inline constexpr Sound Assets_Resources_SFX_footstep_metal_01_wav{"Assets/Resources/SFX/footstep_metal_01.wav"};
inline constexpr Sound Assets_Resources_SFX_jump_flower_on_wav{"Assets/Resources/SFX/jump_flower_on.wav"};
inline constexpr Sound Assets_Resources_SFX_moving_darkness_wav{"Assets/Resources/SFX/moving_darkness.wav"};
inline constexpr Sound Assets_Resources_SFX_mushroom_hit_wav{"Assets/Resources/SFX/mushroom_hit.wav"};
// The idle sound and the plain one below are separate entries that differ only by a suffix, so
// take care which one is meant.
inline constexpr Sound Assets_Resources_SFX_reversal_gate_idle_wav{"Assets/Resources/SFX/reversal_gate_idle.wav"};
inline constexpr Sound Assets_Resources_SFX_reversal_gate_wav{"Assets/Resources/SFX/reversal_gate.wav"};
inline constexpr Sound Assets_Resources_SFX_surprise_box_wav{"Assets/Resources/SFX/surprise_box.wav"};
inline constexpr Sound Assets_Resources_SFX_teleport_radius_wav{"Assets/Resources/SFX/teleport_radius.wav"};
inline constexpr Sound Assets_Resources_SFX_teleport_wav{"Assets/Resources/SFX/teleport.wav"};
inline constexpr Sound Assets_Resources_SFX_windmill_hit_wav{"Assets/Resources/SFX/windmill_hit.wav"};
inline constexpr Sound Assets_Resources_SFX_windmill_idle_wav{"Assets/Resources/SFX/windmill_idle.wav"};
// The exception to the naming rule: this string has no folder and no extension, and is the same as
// the constant's name. Code that takes a string apart as a path must allow for it.
inline constexpr Sound darkness_explode{"darkness_explode"};

} // namespace Sylva::AudioManagerGenerated
