#include "game/tables/CanvasUtility.h"
#include "engine/base/Format.h"
#include "engine/platform/Screen.h"
#include "game/Sylva.h"

#include <gtest/gtest.h>

namespace Sylva {
namespace {

struct Display {
    int Width;
    int Height;
    int CanvasWidth;
};

/// The width is fixed at its first use, and made again for each test.
class CanvasWidth : public testing::TestWithParam<Display> {};

TEST_P(CanvasWidth, WidensOnlyForDisplaysWiderThanTheReference) {
    Screen::SetSize(GetParam().Width, GetParam().Height);
    EXPECT_EQ(CanvasUtility::Width(), GetParam().CanvasWidth);
    EXPECT_EQ(CanvasUtility::Height(), 768);
}

INSTANTIATE_TEST_SUITE_P(Displays, CanvasWidth,
                         testing::Values(Display{1920, 1080, 1366}, Display{2400, 1080, 1707}, Display{1024, 768, 1366},
                                         Display{1366, 768, 1366},
                                         // 2050.5 wide exactly, which goes to the even neighbour.
                                         Display{1367, 512, 2050}),
                         [](const auto& info) { return Format("{0}x{1}", info.param.Width, info.param.Height); });

} // namespace
} // namespace Sylva
