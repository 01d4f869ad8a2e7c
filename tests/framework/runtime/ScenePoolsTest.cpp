/*
 * Checks the pools that reuse scene objects: the shared ObjectPool, pools owned by a caller, and
 * TemplatePool, which reuses the elements of a list. Copies are spawned, despawned or destroyed,
 * and the tests follow them by identity, by the Frees count and by the number of Sparks in the
 * scenes. A despawned copy is handed out again by a later spawn, so a wrong release shows up as an
 * object given out while it is still in use.
 */
#include "framework/runtime/poolmanager/BaseBehaviourPoolable.h"
#include "framework/runtime/poolmanager/PoolManagement.h"
#include "framework/runtime/poolmanager/SerializeableSceneObjectPool.h"
#include "framework/runtime/poolmanager/TemplatePool.h"
#include "support/EngineTest.h"

#include "engine/base/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/FrameworkComponents.h"

namespace Zeph {
namespace {

namespace Pool = PoolManagement::ObjectPool;
using testing::ElementsAre;

// Counts its releases and can despawn itself while it is being disabled, which re-enters the pool
// in the middle of a despawn.
struct Spark final : BaseBehaviourPoolable {
    static constexpr std::string_view TypeName = "Spark";

    void Free() override { ++Frees; }
    void OnDisablePartial() override {
        if (DespawnsWhenDisabled) Despawn(true);
    }

    int Frees = 0;
    bool DespawnsWhenDisabled = false;
};

class ScenePools : public EngineTest {
protected:
    ScenePools() {
        RegisterFrameworkComponents();
        ComponentTypes::Register<Spark>();
        original = DefineTemplate("Test/Spark", R"({"components": {"Spark": {}}})");
    }

    static Ref<Spark> Spawn(Transform* parent = nullptr) { return Pool::Spawn<Spark>("Test/Spark", parent, {1, 2, 0}); }
    static std::size_t Copies() { return Scenes::FindComponents<Spark>(true).size(); }

    Ref<SceneObject> original;
};

TEST_F(ScenePools, ADespawnedCopyIsReusedAtItsNewPlaceWithoutAllocating) {
    const Ref<Spark> first = Spawn();
    const Ref<Spark> second = Spawn();
    first->Despawn(false);
    first->Despawn(false);
    EXPECT_EQ(first->Frees, 1);
    EXPECT_FALSE(first->IsActiveAndEnabled());

    Transform& parent = Make(R"({"position": [5, 5], "scale": 2})").GetTransform();
    EXPECT_EQ(Spawn(&parent), first);
    EXPECT_TRUE(first->IsActiveAndEnabled());
    // The position given to Spawn is a world position: the parent at (5, 5) with scale 2 doesn't
    // shift it.
    EXPECT_EQ(first->GetTransform().Position(), Vector3(1, 2, 0));

    second->Despawn(false);
    EXPECT_EQ(AllocationsDuring([] { Spawn(); }), 0u);
    EXPECT_EQ(Copies(), 2u);
}

TEST_F(ScenePools, ADespawnFromBeforeAClearingFreesNobodyElsesCopy) {
    const Ref<Spark> stale = Spawn();
    Pool::ClearCache();
    const Ref<Spark> live = Spawn();
    stale->Despawn(false);
    // Had the stale despawn released an entry of the new cache, live would be handed out a second
    // time here.
    EXPECT_NE(Spawn(), live);
}

TEST_F(ScenePools, ADisableHookMayDespawn) {
    const Ref<Spark> live = Spawn();
    const Ref<Spark> eager = Spawn();
    eager->DespawnsWhenDisabled = true;
    eager->Despawn(false);
    // The nested Despawn() doesn't release eager a second time: it is the one free copy, and the
    // spawn after it makes another instead of giving out live.
    EXPECT_EQ(Spawn(), eager);
    EXPECT_NE(Spawn(), live);
}

TEST_F(ScenePools, ADestroyedCopyIsReplaced) {
    Pool::Precache("Test/Spark", 2);
    const Ref<Spark> spark = Spawn();
    spark->Despawn(false);
    DestroyImmediate(spark->GetSceneObject());
    // One of the two precached copies is gone, so the pool makes one in its place and the total is
    // two again.
    EXPECT_NE(Spawn(), Spawn());
    EXPECT_EQ(Copies(), 2u);
}

TEST_F(ScenePools, AMissingTemplateIsAnErrorThatNamesItsPath) {
    // The last two would lead to an existing template if they were normalised; they are refused as
    // written.
    for (const char* path : {"Test/Nothing", "Test/../Test/Spark", "/Test/Spark"}) {
        EXPECT_THAT([&] { Pool::Spawn(path, {}); }, testing::ThrowsMessage<DataError>(testing::HasSubstr(path)));
    }
}

TEST_F(ScenePools, ATemplateWithoutPoolEventsIsTheSameErrorWhereverItIsUsed) {
    const SceneObject& bare = DefineTemplate("Test/Bare", "{}");
    const auto namesIt = testing::ThrowsMessage<NullReferenceError>(testing::HasSubstr("Bare"));
    EXPECT_THAT([] { Pool::Spawn("Test/Bare", {}); }, namesIt);
    EXPECT_THAT([] { Pool::Precache("Test/Bare", 2); }, namesIt);
    EXPECT_THAT([&] { Pool::Precache(bare, 1); }, namesIt);

    const std::shared_ptr<PoolManagement::PooledSceneObject> entry = Pool::GetPooledSceneObject(bare);
    EXPECT_THAT([&] { entry->Despawn(false); }, namesIt);
    EXPECT_TRUE(entry->sceneObject->IsActiveSelf()) << "it is still in use";
    // With no copy to make, the missing pool events don't matter, so the bare template passes.
    EXPECT_NO_THROW(Pool::Precache(bare, 0));
}

TEST_F(ScenePools, AnInvalidSwapNamesTheBoundThatItChecks) {
    PoolManagement::SerializeableSceneObjectPool pool;
    pool.ReferenceObject = original;
    for (int i = 0; i < 3; ++i) {
        pool.Spawn({});
    }
    // Three entries have the indices 0 to 2, so 3 is the first one out of range; the call logs
    // this instead of throwing.
    pool.Swap(0, 3);
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid swappig index: first: 0 second: 3 length: 3"));
}

TEST_F(ScenePools, EffectsDespawnThemselvesWhenTheirGameTimeIsUp) {
    DefineTemplate("Test/Puff", R"({"components": {"ParticlePoolBehaviour": {"MinDelay": 0.25}},
        "children": [{"components": {"ParticleSystem": {"duration": 1.5, "lifetime": [1, 2]}}}]})");
    DefineTemplate("Test/Flash", R"({"components": {"AnimationPoolBehaviour": {"MinDelay": 0.25},
        "Animation": {"clips": [{"name": "flash", "length": 2}]}}})");

    for (const char* path : {"Test/Puff", "Test/Flash"}) {
        SceneObject& effect = Pool::Spawn(path, {});
        RunSeconds(1);
        effect.GetComponent<IDespawn>()->Despawn(false);
        EXPECT_EQ(&Pool::Spawn(path, {}), &effect);

        Time::SetTimeScale(0.5f);
        // Puff lasts for the larger of its duration 1.5 and its longest lifetime 2, Flash for its
        // clip of 2. With MinDelay that is 2.25 game seconds, or 4.5 real ones at half speed. The
        // check at 4.4 also shows that the timer of the earlier use, which was despawned by hand,
        // is gone: it had at most 1.75 game seconds left.
        RunSeconds(4.4);
        EXPECT_TRUE(effect.IsActiveSelf()) << path;
        RunSeconds(0.2);
        EXPECT_FALSE(effect.IsActiveSelf()) << path;
    }
}

TEST_F(ScenePools, AnOwnedPoolPrecachesAfreshAndTakesBackWhatIsVisible) {
    PoolManagement::SerializeableSceneObjectPool pool;
    pool.ReferenceObject = original;
    pool.PrecacheSize = 3;
    pool.Precache(nullptr, nullptr);
    const Ref<SceneObject> old = pool.Spawn({})->sceneObject;
    pool.Precache(nullptr, nullptr);
    EXPECT_FALSE(old);

    pool.Spawn({});
    const auto hidden = pool.Spawn({});
    pool.Spawn({});
    EXPECT_EQ(Copies(), 3u);
    hidden->transform->SetParent(&Make(R"({"active": false})").GetTransform());
    // hidden is active itself but sits under an inactive parent; DespawnAll() leaves it alone,
    // ForceDespawnAll() takes it back too.
    pool.DespawnAll(false);
    EXPECT_TRUE(Scenes::FindComponents<Spark>().empty());
    EXPECT_TRUE(hidden->sceneObject->IsActiveSelf());
    pool.ForceDespawnAll(false);
    EXPECT_FALSE(hidden->sceneObject->IsActiveSelf());
}

TEST_F(ScenePools, AnOwnedPoolTakesBackWhatIsLeftOfCopiesDestroyedFromOutside) {
    PoolManagement::SerializeableSceneObjectPool pool;
    pool.ReferenceObject = original;
    const auto kept = pool.Spawn({});
    // Destroyed without the pool's knowledge: its entry must neither stop the release of kept nor
    // be handed out afterwards.
    DestroyImmediate(*pool.Spawn({})->sceneObject);
    pool.ForceDespawnAll(false);
    EXPECT_EQ(kept->sceneObject->GetComponent<Spark>()->Frees, 1);
    EXPECT_EQ(pool.Spawn({}), kept);
    EXPECT_EQ(Copies(), 1u);
}

/// Stands for a pool whose entries have come back from storage, which keeps neither of their interfaces.
struct StoredPool final
    : PoolManagement::SerializableSceneObjectPoolTemplate<PoolManagement::SerializablePooledSceneObject> {
    void ComeBack(Ref<Component> storedInterface = nullptr) {
        for (int i = 0; i < size; ++i) {
            array[i]->PoolInterface = nullptr;
            array[i]->SortInterface = nullptr;
            if (storedInterface) array[i]->PoolInterfaceObject = storedInterface;
        }
    }

protected:
    Entry OnCreateNew(SceneObject& copy) override {
        return std::make_shared<PoolManagement::SerializablePooledSceneObject>(copy, *this, size);
    }
};

TEST_F(ScenePools, AnOwnedPoolRelinksItsStoredEntriesOnItsFirstUse) {
    StoredPool pool;
    pool.ReferenceObject = original;
    pool.PrecacheSize = 1;
    pool.Precache(nullptr, nullptr);
    pool.ComeBack();
    const auto entry = pool.Spawn({});
    entry->Despawn(false);
    EXPECT_EQ(entry->sceneObject->GetComponent<Spark>()->Frees, 1);
    EXPECT_EQ(pool.Spawn({}), entry);

    StoredPool wrong;
    wrong.ReferenceObject = original;
    wrong.PrecacheSize = 1;
    wrong.Precache(nullptr, nullptr);
    // A Transform offers no pool events, so relinking fails on it at the first spawn, with an
    // error that names the object.
    wrong.ComeBack(original->GetTransform());
    EXPECT_THAT([&] { wrong.Spawn({}); },
                testing::ThrowsMessage<NullReferenceError>(testing::HasSubstr(original->Name)));
}

TEST_F(ScenePools, ATemplatePoolHandsOutItsTemplateFirstAndKeepsTheOrder) {
    Transform& list = Make(R"({"children": [{"name": "Row"}, {"name": "Footer"}]})").GetTransform();
    TemplatePool pool;
    pool.Template = list.Child(0).GetSceneObject();

    Transform* const first = pool.Get<Transform>();
    Transform* const second = pool.Get<Transform>();
    EXPECT_EQ(pool.Template, &first->GetSceneObject());
    // Two elements are out, but the template itself is not counted.
    EXPECT_EQ(pool.countAll(), 1);

    pool.Reset();
    EXPECT_FALSE(first->GetSceneObject().IsActiveSelf());
    // After the reset the element handed out last comes first. One that is taken again moves to
    // the end of the list, so first ends up at index 2, behind Footer.
    EXPECT_EQ(pool.Get<Transform>(), second);
    EXPECT_EQ(pool.Get<Transform>(), first);
    EXPECT_EQ(first->SiblingIndex(), 2);
    pool.Release(*second);
    EXPECT_THAT(pool.GetUsedElements(), testing::ElementsAre(pool.Template));
}

} // namespace
} // namespace Zeph
