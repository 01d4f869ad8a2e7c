#include "engine/base/Lasting.h"

#include "engine/ForTests.h"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using LastingObjects::IsOwnType;
using testing::HasSubstr;

struct Own {};
union OwnUnion {
    int Whole;
    float Fraction;
};
template <class T>
struct Holding {
    T Held;
};
using OwnAlias = Own;
using Names = std::map<std::string, int>;

// Checked as the program compiles. What counts is the type that every use shares, whatever it is called there.
static_assert(IsOwnType<Own>() && IsOwnType<const OwnAlias>() && IsOwnType<OwnUnion>());
static_assert(IsOwnType<Holding<std::vector<int>>>());
static_assert(!IsOwnType<std::vector<Own>>() && !IsOwnType<std::optional<Own>>() && !IsOwnType<Names>());
static_assert(!IsOwnType<const std::string>() && !IsOwnType<volatile Names>());
static_assert(!IsOwnType<int>() && !IsOwnType<Own*>() && !IsOwnType<Own[2]>());

/// Counts of the objects below, which outlive the objects themselves.
struct Counts {
    int Made = 0;
    int Destroyed = 0;
};

enum class Keeper { Lasting, Enduring };

/// Asks for itself while it is first being made, and keeps the answer.
template <Keeper Kept>
struct AsksForItself {
    static inline Counts Counted;

    static AsksForItself& Get() {
        if constexpr (Kept == Keeper::Lasting) {
            return Lasting<AsksForItself>();
        } else {
            return Enduring<AsksForItself>();
        }
    }

    AsksForItself() {
        if (++Counted.Made > 1) return;
        try {
            Get();
        } catch (const std::logic_error& refusal) {
            Refusal = refusal.what();
        }
    }
    ~AsksForItself() { ++Counted.Destroyed; }

    std::string Refusal;
};

/// Asks for itself while it is first being made, and lets the refusal end its making.
struct FailsOnItself {
    static inline Counts Counted;

    FailsOnItself() {
        if (++Counted.Made == 1) Lasting<FailsOnItself>();
    }
    ~FailsOnItself() { ++Counted.Destroyed; }

    std::string Name = "made";
};

TEST(Lasting, RefusesAConstructorThatAsksForItsOwnObjectAndMakesItOnce) {
    using Asking = AsksForItself<Keeper::Lasting>;
    Asking::Counted = {};

    Asking& made = Asking::Get();
    EXPECT_EQ(Asking::Counted.Made, 1);
    EXPECT_THAT(made.Refusal, HasSubstr("AsksForItself"));
    EXPECT_EQ(&Asking::Get(), &made);

    ForTests::StartAfresh();
    EXPECT_EQ(Asking::Counted.Destroyed, 1);
}

TEST(Lasting, MakesNothingWhenTheRefusalLeavesTheConstructorAndMakesItOnTheNextUse) {
    FailsOnItself::Counted = {};

    EXPECT_THROW(Lasting<FailsOnItself>(), std::logic_error);
    EXPECT_EQ(FailsOnItself::Counted.Made, 1);

    // Another thread waits for the making lock, so it finds the lock given back.
    const auto named = std::make_shared<std::promise<std::string>>();
    std::thread([named] { named->set_value(Lasting<FailsOnItself>().Name); }).detach();
    std::future<std::string> name = named->get_future();
    ASSERT_EQ(name.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "The making lock was kept.";
    EXPECT_EQ(name.get(), "made");
    EXPECT_EQ(FailsOnItself::Counted.Made, 2);

    ForTests::StartAfresh();
    EXPECT_EQ(FailsOnItself::Counted.Destroyed, 1);
}

TEST(Enduring, RefusesAConstructorThatAsksForItsOwnObjectAndMakesItOnce) {
    // Never destroyed, so it is made once however often the test runs.
    using Asking = AsksForItself<Keeper::Enduring>;

    Asking& made = Asking::Get();
    EXPECT_EQ(Asking::Counted.Made, 1);
    EXPECT_THAT(made.Refusal, HasSubstr("AsksForItself"));
    EXPECT_EQ(&Asking::Get(), &made);
}

} // namespace
} // namespace Engine
