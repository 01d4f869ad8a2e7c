/*
 * Runs the logo scene as one long task. Cloud services and adverts are started before the logo
 * fades in and awaited afterwards, so the fade hides part of their start-up. Configuration and
 * authentication follow in that order, then the logo stays for whatever remains of its minimum
 * time. Only then is the application set up and the next scene requested.
 */
#include "game/app/Logo.h"

#include "engine/base/Time.h"
#include "engine/platform/CloudServices.h"
#include "framework/runtime/routines/GameManager.h"
#include "framework/services/admediation/AdMediationService.h"
#include "framework/services/buildconfig/BuildConfigLoader.h"
#include "framework/utilities/scene/EnumeratorExtension.h"
#include "game/app/AppController.h"
#include "game/save/SylvaDataController.h"
#include "game/tables/LoadingHandlerGenerated.h"

namespace Sylva {
namespace {

constexpr float LogoScale = 0.7f;
constexpr float LongestAdsWait = 5;

/// Adverts that are not ready in time simply become available later.
Routine WaitForAdsInit() {
    // Gives up after about 5 seconds. Unscaled time keeps the limit independent of the game's time
    // scale.
    for (float waited = 0;
         waited < LongestAdsWait && !AdMediationService::Instance().IsMediationServiceInitialized();) {
        waited += Time::UnscaledDeltaTime();
        co_await NextFrame();
    }
}

} // namespace

void Logo::Describe(Fields<Logo>& fields) {
    fields.Add("LogoImage", &Logo::LogoImage);
    fields.Add("imageSplashScreen", &Logo::imageSplashScreen);
    fields.Add("imageVtro", &Logo::imageVtro);
    fields.Add("FadeDuration", &Logo::FadeDuration);
    fields.Add("WaitDuration", &Logo::WaitDuration);
    fields.Add("LoadingGroup", &Logo::LoadingGroup);
}

void Logo::Start() {
    // Made transparent before the first fade, which sets the alpha only and keeps the image's own
    // colour.
    LogoImage->SetColor(LogoImage->GetColor().WithAlpha(0));
    Fade();
}

Task<> Logo::Fade() {
    const Task<> cloudServices = CloudServices::InitializeAsync();
    AdMediationService::Instance().StartInitialization();
    LogoImage->Picture = imageVtro;
    cachedTransform().SetLocalScale(Vector3(LogoScale));
    co_await FadeLogo(0, 1);
    const float shownAt = Time::GameTime();
    co_await FadeIndicator(0, 1);

    co_await WaitForAdsInit();
    co_await cloudServices;
    // Signing in needs the settings that this loads.
    co_await BuildConfigLoader::InitializeAsync();
    co_await SylvaDataController::StartAuthentication();

    // The start-up work counts towards the minimum: with a WaitDuration of 3 and 1.8 seconds spent
    // since the logo appeared, 1.2 are left. A slower start leaves zero or less, and there is no
    // further wait.
    const float rest = WaitDuration - (Time::GameTime() - shownAt);
    if (rest > 0) co_await WaitForUnscaledSeconds(rest);
    co_await FadeIndicator(1, 0);
    co_await FadeLogo(1, 0);

    using namespace LoadingHandlerGenerated;
    // Comes after authentication because it applies settings from the save, and before the load
    // because the next scenes rely on its hooks.
    AppController::AppControllerInit();
    GameManager::LoadLevel(SylvaDataController::GetHasSeenIntro() ? SCENE_MAINMENU : SCENE_INTRO);
}

Routine Logo::FadeLogo(float from, float to) {
    // The lambda copies both ends of the fade, as it is still called after this method has
    // returned.
    return EnumeratorExtension::PeriodicActionScaledEnumerator(FadeDuration, [=, this](float progress) {
        LogoImage->SetColor(LogoImage->GetColor().WithAlpha(Lerp(from, to, progress)));
    });
}

Routine Logo::FadeIndicator(float from, float to) {
    return EnumeratorExtension::PeriodicActionScaledEnumerator(
        FadeDuration / 2, [=, this](float progress) { LoadingGroup->Alpha = Lerp(from, to, progress); });
}

} // namespace Sylva
