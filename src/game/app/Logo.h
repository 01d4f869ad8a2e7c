#pragma once

#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "game/Sylva.h"

namespace Sylva {

/// The first scene: shows the logo while the services start and the save is read, then loads the intro or the menu.
class Logo final : public BaseBehaviour {
public:
    static constexpr std::string_view TypeName = "Logo";
    static void Describe(Fields<Logo>& fields);

    Ref<Image> LogoImage;
    Asset<Sprite> imageSplashScreen;
    Asset<Sprite> imageVtro;
    /// Seconds for the logo to fade; the loading indicator takes half of it.
    float FadeDuration = 0;
    /// The least that the logo stays, in seconds.
    float WaitDuration = 0;
    Ref<CanvasGroup> LoadingGroup;

private:
    void Start() override;

    Task<> Fade();
    Routine FadeLogo(float from, float to);
    Routine FadeIndicator(float from, float to);
};

} // namespace Sylva
