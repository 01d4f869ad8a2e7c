#include "game/BootedGameTest.h"

#include "engine/base/Format.h"
#include "engine/platform/Services.h"
#include "support/FakeAdNetwork.h"

namespace Sylva {
namespace {

struct AdvertStart {
    /// Seconds from the boot; none when the advert network never answers.
    std::optional<double> AnswersAfter;
    /// When the logo has faded out and the next scene begins to load.
    double LeavesAt;
};

/// The logo fades in for 0.5 s and out for 0.75 s, and stays at least 1.2 s from the end of its fade-in.
class LogoStay : public BootedGameTest, public testing::WithParamInterface<AdvertStart> {
protected:
    LogoStay() { Services::Provide<IAdNetwork>(network); }

    std::shared_ptr<FakeAdNetwork> network = std::make_shared<FakeAdNetwork>();
};

TEST_P(LogoStay, WaitsForAdvertsAtMostFiveSecondsAndStaysItsLeastTime) {
    std::optional<double> answersAfter = GetParam().AnswersAfter;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (answersAfter && Clock.Now() >= *answersAfter) {
                answersAfter.reset();
                network->InitSucceeded();
            }
            return LoadingHandler::IsLoading();
        },
        10));
    EXPECT_NEAR(Clock.Now(), GetParam().LeavesAt, 0.1);
}

INSTANTIATE_TEST_SUITE_P(Adverts, LogoStay,
                         testing::Values(AdvertStart{0.1, 2.45}, AdvertStart{1.5, 2.45}, AdvertStart{3, 3.75},
                                         AdvertStart{std::nullopt, 6.5}),
                         [](const auto& info) {
                             const std::optional<double> after = info.param.AnswersAfter;
                             return after ? Format("After{0}ms", std::lround(*after * 1000)) : std::string("Never");
                         });

} // namespace
} // namespace Sylva
