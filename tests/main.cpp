#include "engine/ForTests.h"

#include <gmock/gmock.h>

#include <memory>

namespace {

/// Each test finds the process as the one before it found it, so that a program's tests may run in any order.
class StartAfreshAfterEachTest final : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo&) override { Engine::ForTests::StartAfresh(); }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<StartAfreshAfterEachTest>().release());
    return RUN_ALL_TESTS();
}
