/*
 * Checks how records move between memory and their files, which hooks run on the way, and what is
 * left after a save fails or is cut short. A usual path is to save a record, drop the copies in
 * memory with ClearAll, and ask for it again, so that the answer has to come from the file. Hooks
 * report by appending words to one shared string, which the fixture empties before each test.
 */
#include "framework/storage/storagemanager/StorageManager.h"

#include "Samples.h"
#include "engine/platform/Paths.h"
#include "framework/runtime/routines/RoutineHandler.h"
#include "framework/storage/byteserializer/ByteSerializer.h"
#include "framework/storage/storagemanager/SyncableObject.h"
#include "framework/utilities/files/FileHelper.h"
#include "support/EngineTest.h"

#include <csignal>
#include <filesystem>
#include <random>
#include <sys/wait.h>

namespace Zeph::Samples {
namespace {

using namespace StorageManager;

std::string heard;

struct Diary : SyncableObject, IOnLoaded {
    static constexpr std::string_view TypeName = "Diary";

    void OnCreateNew() override { heard += "create "; }
    void OnReBuild() override { heard += "rebuild "; }
    void OnUpgrade() override { heard += "upgrade "; }
    void OnLoaded() override { heard += "loaded "; }
    void OnInvalidate() override { heard += "invalidate "; }
    void OnSave() override { heard += "save "; }
};

// OnCreateNew sets 1 while the member starts at 0, so Count tells a newly created record from one
// read from a file without it.
struct Counter : IEngineJsonSerializable, IOnCreateNew {
    static constexpr std::string_view TypeName = "Counter";
    static void Describe(Fields<Counter>& fields) { fields.Add("Count", &Counter::Count); }
    void OnCreateNew() override { Count = 1; }

    int Count = 0;
};

class StorageManagerTest : public EngineTest {
protected:
    StorageManagerTest() { heard.clear(); }
};

TEST_F(StorageManagerTest, RunsTheHooksOfEachStep) {
    Data<Diary>()->Version = 3;
    EXPECT_EQ(std::exchange(heard, ""), "create rebuild upgrade ");
    EXPECT_FALSE(HasLocalSave<Diary>());

    EXPECT_TRUE(Save<Diary>());
    EXPECT_EQ(FileHelper::ReadAllText(DataFolder + "/Documents/Diary"), R"({"TimeStamp":"0","Version":3})");
    ClearAll();
    EXPECT_EQ(Data<Diary>()->Version, 3);
    EXPECT_EQ(std::exchange(heard, ""), "save invalidate rebuild upgrade ");

    Set(std::make_shared<Diary>(), false);
    EXPECT_EQ(std::exchange(heard, ""), "invalidate loaded rebuild ");
    ClearAll();
    Set(std::make_shared<Diary>(), true);
    // The invalidate belongs to ClearAll. Set then finds nothing in memory to replace, and with
    // true it saves without running loaded or rebuild.
    EXPECT_EQ(std::exchange(heard, ""), "invalidate save ");

    Clear<Diary>();
    EXPECT_TRUE(HasLocalSave<Diary>());
    Data<Diary>();
    EXPECT_EQ(heard, "invalidate create rebuild upgrade ");
    EXPECT_FALSE(FileHelper::Exists(GetFileName("Diary") + ".bad"));
}

TEST_F(StorageManagerTest, AClearedEngineJsonRecordReadsAsDefaults) {
    EXPECT_EQ(Data<Counter>()->Count, 1);
    Clear<Counter>();
    EXPECT_EQ(FileHelper::ReadAllText(GetFileName("Counter")), "{}");
    EXPECT_EQ(Data<Counter>()->Count, 0);
}

TEST_F(StorageManagerTest, SavesEverythingItCanInTheBackground) {
    Init();
    Data<Tree>();
    Data<Counter>();
    // A folder with something in it cannot be replaced by a file, so saving Tree fails while
    // Counter can still be saved.
    std::filesystem::create_directories(GetFileName("Tree") + "/in-the-way");

    RoutineHandler::OnApplicationPauseEvent()(false);
    EXPECT_FALSE(HasLocalSave<Counter>());
    RoutineHandler::OnApplicationPauseEvent()(true);
    EXPECT_TRUE(HasLocalSave<Counter>());
    EXPECT_FALSE(SaveAll());
}

TEST_F(StorageManagerTest, KeepsEveryFileThatItCouldNotRead) {
    const std::string file = GetFileName("Tree");
    for (const char* damaged : {"{\"Age\":4", "  "}) {
        FileHelper::WriteAllText(file, damaged);
        EXPECT_EQ(Data<Tree>()->Age, 0);
        EXPECT_TRUE(Save<Tree>());
        ClearAll();
    }
    EXPECT_EQ(FileHelper::ReadAllText(file + ".bad"), "{\"Age\":4");
    // The name ending in .bad was taken in the first round, so the second damaged file gets a
    // number.
    EXPECT_EQ(FileHelper::ReadAllText(file + ".bad2"), "  ");
}

TEST_F(StorageManagerTest, RunsOnWithoutADataFolder) {
    Paths::SetPersistentData("/dev/null/nowhere");
    Data<Tree>()->Age = 5;
    EXPECT_FALSE(Save<Tree>());
    EXPECT_FALSE(Save<Tree>());
    EXPECT_EQ(Data<Tree>()->Age, 5);
    EXPECT_THAT(Logged, testing::Contains(testing::HasSubstr("cannot be saved")).Times(1)) << "one warning a fault";
}

TEST_F(StorageManagerTest, SavingAnUnregisteredTypeAsBytesLeavesTheFile) {
    FileHelper::WriteAllText(GetFileName("Diary"), "old");
    const Diary diary;
    EXPECT_FALSE(ByteSerializer::Instance().Save(RecordTypeOf<Diary>(), &diary, GetFileName("Diary")));
    EXPECT_EQ(FileHelper::ReadAllText(GetFileName("Diary")), "old");
}

TEST_F(StorageManagerTest, AKillDuringASaveLeavesTheOldRecordOrTheNew) {
    constexpr int Kills = 40;
    constexpr std::size_t NameLength = 100'000;
    const auto saveAge = [](int age) {
        // The letter follows from the age, 27 giving 'b', so a record mixed from two successive
        // saves shows up.
        Set(std::make_shared<Tree>(Tree{.Age = age, .Name = std::string(NameLength, 'a' + age % 26)}), true);
    };
    saveAge(0);

    std::mt19937 random(1);
    for (int round = 0; round < Kills; ++round) {
        int firstSaveDone[2];
        ASSERT_EQ(pipe(firstSaveDone), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        // The child stays in this loop until it is killed; in the parent, saver is not 0 and the
        // loop is skipped.
        for (int age = 1; saver == 0; ++age) {
            saveAge(age);
            if (age == 1) close(firstSaveDone[1]);
        }
        // The parent must close its own copy of the write end, or the read below would never see
        // the end of the pipe, which tells it that the first save is done.
        close(firstSaveDone[1]);
        char nothing = 0;
        EXPECT_EQ(read(firstSaveDone[0], &nothing, 1), 0);
        close(firstSaveDone[0]);
        usleep(random() % 10'000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);

        // The parent still holds an older record in memory, which would hide the file.
        ClearAll();
        const auto tree = Data<Tree>();
        // The save of age 1 was complete before the kill, and an unreadable file would give the
        // default age, 0.
        ASSERT_GT(tree->Age, 0);
        ASSERT_TRUE(tree->Name == std::string(NameLength, 'a' + tree->Age % 26));
    }
}

} // namespace
} // namespace Zeph::Samples
