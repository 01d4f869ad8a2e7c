#include "engine/platform/Paths.h"
#include "framework/Zeph.h"
#include "framework/utilities/files/ContentBundleExtension.h"
#include "framework/utilities/files/DirectoryHelper.h"
#include "framework/utilities/files/FileHelper.h"
#include "framework/utilities/files/PathHelper.h"
#include "support/EngineTest.h"

#include <csignal>

#include <sys/resource.h>

namespace Zeph {
namespace {

using namespace FileHelper;
using testing::ElementsAre;

class FilesTest : public EngineTest {
protected:
    std::string At(const std::string& name) const { return DataFolder + "/" + name; }

    void Put(const std::string& name, std::string_view text = "") const {
        DirectoryHelper::CreateIfNotExists(At(name.substr(0, name.rfind('/'))));
        WriteAllText(At(name), text);
    }

    std::vector<std::string> NamesIn(const std::string& folder, const std::string& filter = "*") const {
        std::vector<std::string> names;
        for (const FileInfo& file : DirectoryHelper::GetFiles(At(folder), filter)) {
            names.push_back(file.Name);
        }
        return names;
    }
};

TEST_F(FilesTest, LinesEndAtEverySeparatorAndTheMarkIsSkipped) {
    WriteAllText(At("a"), "\xEF\xBB\xBFone\r\ntwo\rthree\n\nfive\n");
    EXPECT_THAT(ReadAllLines(At("a")), ElementsAre("one", "two", "three", "", "five"));
    EXPECT_TRUE(ContainsString(At("a"), "hre"));
    EXPECT_FALSE(ContainsString(At("a"), "two\rthree"));

    const std::vector<std::string> lines{"a", "b"};
    WriteLinesToFile(lines, At("a"));
    AppendText(At("a"), "c");
    EXPECT_EQ(ReadAllText(At("a")), "a\nbc\n");
    WriteAllLines(At("a"), lines);
    EXPECT_EQ(ReadAllText(At("a")), "a\nb\n");
}

TEST_F(FilesTest, AMissingFileFailsAtTheFirstLineAndNoSooner) {
    auto lines = GetFileByLines(At("missing"));
    EXPECT_THROW(lines.begin(), std::system_error);
    EXPECT_THROW(ReadAllBytes(DataFolder), std::system_error);
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldBytesAndLeavesNothingBehind) {
    ASSERT_TRUE(TryWriteAllText(At("save"), "old"));

    // A limit on the size of files stands in for a full disk.
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit full{8, unlimited.rlim_max};
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    const bool written = TryWriteAllText(At("save"), "more than the disk has room for");
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(written);
    EXPECT_FALSE(TryWriteAllText(At("nowhere/save"), "new"));
    EXPECT_EQ(ReadAllText(At("save")), "old");
    EXPECT_THAT(NamesIn(""), ElementsAre("save"));
}

TEST_F(FilesTest, ARangeIsCheckedBeforeTheFileIsTouched) {
    const std::vector<std::uint8_t> bytes{1, 2, 3, 4};
    WriteAllBytes(At("a"), bytes, 2, 1);
    EXPECT_THROW(WriteAllBytes(At("a"), bytes, 4, 1), std::invalid_argument);
    EXPECT_FALSE(TryWriteAllBytes(At("a"), bytes, 1, -1));
    EXPECT_THAT(ReadAllBytes(At("a")), ElementsAre(2, 3));
}

TEST_F(FilesTest, DeleteUndoesCopy) {
    for (const char* name : {"from/a.txt", "from/b.tmp", "from/c.TMP", "from/deep/d.txt", "to/own.txt"}) {
        Put(name);
    }

    DirectoryHelper::Copy(At("from"), At("to"), false, ".tmp");
    EXPECT_THAT(NamesIn("to"), ElementsAre("a.txt", "c.TMP", "own.txt"));
    DirectoryHelper::Copy(At("from"), At("to"), true);
    EXPECT_THAT(NamesIn("to", "*.txt"), ElementsAre("a.txt", "d.txt", "own.txt"));

    DirectoryHelper::Delete(At("from"), At("to"), true, ".tmp");
    EXPECT_THAT(NamesIn("to"), ElementsAre("b.tmp", "own.txt"));
    EXPECT_TRUE(DirectoryHelper::IsEmpty(At("to/deep")));
    EXPECT_EQ(NamesIn("from").size(), 4u);
}

TEST_F(FilesTest, ASourceIsNeverItsOwnDestination) {
    Put("from/a");
    for (const char* destination : {"from", "from/", "from/../from", "from/inside"}) {
        EXPECT_THROW(DirectoryHelper::Copy(At("from"), At(destination), true), std::invalid_argument) << destination;
        EXPECT_THROW(DirectoryHelper::Delete(At("from"), At(destination), true), std::invalid_argument) << destination;
    }
    EXPECT_THAT(NamesIn("from"), ElementsAre("a"));
    EXPECT_NO_THROW(DirectoryHelper::Copy(At("from"), At("from2"), true));

    Put("from/from/a");
    EXPECT_THROW(DirectoryHelper::Delete(At("from"), DataFolder, true), std::invalid_argument);
    EXPECT_TRUE(Exists(At("from/a")));
}

TEST_F(FilesTest, DocumentsIsMadeWhenItCanBeAndNamedEitherWay) {
    EXPECT_EQ(PathHelper::Documents(), At("Documents/"));
    EXPECT_TRUE(DirectoryHelper::DeleteIfExists(At("Documents")));

    WriteAllText(At("file"), "");
    Paths::SetPersistentData(At("file"));
    EXPECT_EQ(PathHelper::Documents(), At("file/Documents/"));
}

TEST_F(FilesTest, ABundleGivesUpAnAssetByNameOrByType) {
    WriteAllText(At("bundle"), AssetBundle::Pack({{"TextAsset", "a"}, {"other", "b"}}));
    const auto bundle = AssetBundle::LoadFromFile(At("bundle"));
    EXPECT_THAT(ContentBundleExtension::Load<TextAsset>(*bundle)->Bytes, ElementsAre('a'));
    EXPECT_THAT(ContentBundleExtension::Load<TextAsset>(*bundle, "other")->Bytes, ElementsAre('b'));
    EXPECT_EQ(ContentBundleExtension::Load<TextAsset>(*bundle, "missing"), nullptr);
}

} // namespace
} // namespace Zeph
