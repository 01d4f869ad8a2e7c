#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "framework/Zeph.h"

namespace Zeph {

/// The clips of one sound.
struct Clips {
    static constexpr std::string_view TypeName = "Clips";
    static void Describe(Fields<Clips>& fields);

    /// None when there is no clip of that index.
    const Asset<AudioClip>& operator[](int index) const;
    const Asset<AudioClip>& GetRandom() const;
    int Length() const { return static_cast<int>(AudioClips.size()); }
    void Swap(int from, int to);
    /// Only logs: clips are loaded with their table.
    void Preload() const;

    operator std::span<const Asset<AudioClip>>() const { return AudioClips; }

    std::vector<std::string> _paths;
    std::vector<Asset<AudioClip>> AudioClips;
};

} // namespace Zeph
