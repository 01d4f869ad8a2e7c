#pragma once

#include "engine/platform/NativeBridge.h"

#include <cstdint>

namespace Engine {

class Texture;

/// The desktop's texture plug-in. It decodes pictures in the process, and answers in later frames.
namespace NativeTextures {

inline constexpr std::string_view ClassName = "com.brumwex.android.FastTexture2D";

/// A texture on the platform's side. Id 0 stands for a picture that could not be loaded.
struct Decoded {
    int Id = 0;
    int Width = 0;
    int Height = 0;
};

/// Reads files of the streaming assets, and of nowhere else.
std::shared_ptr<INativeClass> MakePlugin();

/// Decodes a PNG or JPEG file, and keeps the texture until the request of that number is cleaned up.
Decoded Decode(std::span<const std::uint8_t> file, int request);

/// The engine's texture for an id that the plug-in gave; null for any other.
std::shared_ptr<Texture> Wrap(int id);

} // namespace NativeTextures
} // namespace Engine
