#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears by which positional sounds are placed. Without one they are heard as if they were flat.
class AudioListener final : public Component {
public:
    static constexpr std::string_view TypeName = "AudioListener";

    /// The one that was enabled last and still is, or null.
    static AudioListener* Current();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
