/*
 * Drives the Android back dialog and the fade helper through frames of the virtual clock, and
 * checks them by the time scale, the alpha values and the callbacks heard. Nothing moves on
 * between two calls unless frames are run.
 */
#include "support/EngineTest.h"

#include "engine/base/Time.h"
#include "engine/ui/Image.h"
#include "framework/runtime/callbackmanager/CallbackReceiver.h"
#include "game/GameComponents.h"
#include "game/screens/AndroidBackGUI.h"
#include "game/screens/SylvaHelperMethods.h"
#include "game/tables/SylvaPathHelper.h"

namespace Sylva {
namespace {

class ScreenBase : public EngineTest {
protected:
    ScreenBase() { RegisterGameComponents(); }

    // Asked again at each use instead of kept, since a test may destroy the dialog's object, after
    // which an old reference would dangle.
    static AndroidBackGUI& Dialog() { return AndroidBackGUI::CreateGUI(SylvaPathHelper::TEMPLATE_ANDROIDGUI); }
};

TEST_F(ScreenBase, DimsAndFreezesTheGameUntilItHasHiddenEvenIfHiddenWhileShowing) {
    int hides = 0;
    Dialog().ShowGUI(true);
    RunSeconds(0.5);
    EXPECT_EQ(Time::TimeScale(), 0);
    EXPECT_FLOAT_EQ(Dialog().BackgroundDim->Alpha(), 0.6f);

    // Adds one only if the object is already inactive when the callback runs. The total of 1 at
    // the end also shows that neither the doubled hide nor the second round counted again.
    Dialog().RegisterHideCallback([&] { hides += !Dialog().GetSceneObject().IsActiveSelf(); });
    Dialog().HideGUI();
    Dialog().HideGUI();
    RunFrames();
    EXPECT_EQ(Time::TimeScale(), 0);
    RunSeconds(0.5);
    EXPECT_EQ(Time::TimeScale(), 1);

    Dialog().ShowGUI(true);
    Dialog().HideGUI();
    RunSeconds(0.5);
    EXPECT_FALSE(Dialog().isActive);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_EQ(hides, 1);
}

TEST_F(ScreenBase, AScreenDestroyedWhileShownLetsTheGameGoAndIsMadeAnew) {
    Dialog().ShowGUI(true);
    RunFrames();
    Destroy(Dialog().GetSceneObject());
    RunFrames();
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(Dialog().isActive);
}

TEST_F(ScreenBase, AFadeIsReplacedOnlyByAnotherOfTheSameGraphic) {
    struct : CallbackReceiver {
        void OnCallback(int methodID, float) override { Heard.push_back(methodID); }
        std::vector<int> Heard;
    } receiver;
    Image& cover = SceneObject::Create("Cover").AddComponent<Image>();
    Image& dim = SceneObject::Create("Dim").AddComponent<Image>();

    SylvaHelperMethods::FadeToValue(cover, 1, 0, 1, &receiver, 1);
    SylvaHelperMethods::FadeToValue(dim, 1, 0, 1, &receiver, 2);
    RunSeconds(0.5);
    // Replaces the unfinished fade of dim, so 2 is never heard. The fade of cover goes on and ends
    // later, hence 3 before 1.
    SylvaHelperMethods::FadeToValue(dim, 0, 0, 0.7f, &receiver, 3);
    RunSeconds(1);
    EXPECT_THAT(receiver.Heard, testing::ElementsAre(3, 1));
    EXPECT_EQ(cover.Alpha(), 1);
    EXPECT_EQ(dim.Alpha(), 0.7f);
}

} // namespace
} // namespace Sylva
