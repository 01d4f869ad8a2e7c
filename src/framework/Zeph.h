#pragma once

namespace Engine {}

/// The reusable framework between the engine and a game. It speaks the engine's vocabulary unqualified.
namespace Zeph {
using namespace Engine;
}
