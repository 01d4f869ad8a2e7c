#include "support/ProcessPerTest.h"

#include <gmock/gmock.h>

#include <memory>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // A run of more than one test starts this program again for each, so that a whole run by hand gives ctest's
    // verdict.
    if (Engine::ProcessPerTest::IsWanted())
        testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Engine::ProcessPerTest>().release());
    return RUN_ALL_TESTS();
}
