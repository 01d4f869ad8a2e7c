#pragma once

#include "engine/physics/Contacts.h"
#include "framework/content/audio/SoundEntry.h"

namespace Zeph {

/// Plays a sound when its object hits something hard enough.
class CollisionSound final : public Component, public ICollisionListener {
public:
    static constexpr std::string_view TypeName = "CollisionSound";
    static void Describe(Fields<CollisionSound>& fields);

    void OnCollisionEnter2D(const Collision2D& collision) override;

    SoundEntry ImpactSound;
    /// The speed that an impact must exceed.
    float ImpactTreshold = 0;
    /// Seconds of game time for which it stays silent after a sound.
    float RepeatTime = 0;

private:
    float LastTime = 0;
};

} // namespace Zeph
