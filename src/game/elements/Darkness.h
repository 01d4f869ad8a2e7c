#pragma once

#include "engine/physics/Contacts.h"
#include "game/events/Listeners.h"
#include "game/heroine/HeroineContacts.h"
#include "game/level/SerializeableComponent.h"

namespace Sylva {

/// Something that thrown light can turn harmless.
struct ILightThrowable : virtual Referable {
    virtual void LightInfuse() = 0;
    virtual bool IsInfuseable() const = 0;
    virtual void BlockLightInfuse() = 0;
};

/// A mark that level files may put on an object.
class LightThrowable final : public SerializeableComponent {
public:
    static constexpr std::string_view TypeName = "LightThrowable";
};

/// Makes the trigger beside it hurt the heroine.
class Darkness final : public Component, public ILightThrowable, public IPlayerRespawnListener {
public:
    static constexpr std::string_view TypeName = "Darkness";
    static void Describe(Fields<Darkness>& fields);

    void LightInfuse() override;
    bool IsInfuseable() const override { return isInfuseable; }
    void BlockLightInfuse() override { isInfuseable = false; }
    /// Undoes an infusion. Whoever infuses it must also make it a listener.
    void OnPlayerRespawn(Vector3 newPlayerPos) override;

    bool IsLethal = true;

private:
    bool isInfuseable = true;
};

/// Reports when the trigger beside it enters and leaves lethal darkness.
class DarknessDetector final : public Component, public ITriggerListener {
public:
    static constexpr std::string_view TypeName = "DarknessDetector";
    static void Describe(Fields<DarknessDetector>& fields);

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    Ref<IDarknessCollider> DarknessCollider;
};

} // namespace Sylva
