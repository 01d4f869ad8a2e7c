#pragma once

/// The game's start-up, as plain lists of calls.
namespace Sylva::RTInvoker {

/// Brings the game up in a started engine: both hooks, with the logo scene between them.
void Boot();

/// Before the first scene loads.
void OnBSL();
/// After the first scene has loaded.
void OnASL();

} // namespace Sylva::RTInvoker
