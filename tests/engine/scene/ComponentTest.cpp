/*
 * Compares As with dynamic_cast over eighty component classes, half of which also implement an
 * interface. The classes differ in the size of their padding, so an offset worked out for one
 * class does not serve for another.
 */
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <utility>

namespace Engine {
namespace {

class ICounted {
public:
    virtual int Count() const = 0;

protected:
    // Protected and not virtual, so nobody can delete a component through this interface.
    ~ICounted() = default;
};

/// Padding ahead of the interface puts it at a distance from the component that differs from class to class.
template <int N>
class Kind final : public Component {
public:
    static constexpr std::string_view TypeName = "Kind";
    static void Describe(Fields<Kind>&) {}

    std::array<char, N> padding{};
};

template <int N>
class CountedKind final : public Component, public ICounted {
public:
    static constexpr std::string_view TypeName = "CountedKind";
    static void Describe(Fields<CountedKind>&) {}

    int Count() const override { return N; }

    std::array<char, N> padding{};
};

// N + 1 makes the sizes run from 1 to 40, which matches the count in the test, where the first
// implementer found must answer 1.
template <int... N>
void AddKinds(SceneObject& object, std::integer_sequence<int, N...>) {
    (object.AddComponent<Kind<N + 1>>(), ...);
    (object.AddComponent<CountedKind<N + 1>>(), ...);
}

using ComponentTest = EngineTest;

TEST_F(ComponentTest, AsGivesWhatADynamicCastGivesForEveryClassAndEveryTimeItIsAsked) {
    SceneObject& object = SceneObject::Create("kinds");
    AddKinds(object, std::make_integer_sequence<int, 40>());

    // Later rounds ask the same classes again, so an answer remembered from the first round is
    // checked as well, including the null for a class without the interface.
    for (int round = 0; round < 3; ++round) {
        int count = 0;
        for (Component* const component : object.GetComponents<Component>()) {
            SCOPED_TRACE(typeid(*component).name());
            ICounted* const counted = component->As<ICounted>();
            ASSERT_EQ(counted, dynamic_cast<ICounted*>(component));
            if (counted) {
                EXPECT_EQ(counted->Count(), ++count);
            }
        }
        EXPECT_EQ(count, 40);
    }
}

} // namespace
} // namespace Engine
