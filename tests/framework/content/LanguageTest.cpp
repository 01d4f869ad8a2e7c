/*
 * Covers the choice of a text by key, language and build target, the stored form of the data, and
 * the label component that follows language changes. The fixture installs an empty manager for
 * each test, Define fills it, and lookups go through the manager's static methods. The last test
 * turns to the second generation, which keeps a table per language.
 */
#include "framework/content/languagemanager/LanguageManager.h"

#include "engine/ui/Text.h"
#include "framework/FrameworkComponents.h"
#include "framework/content/languagemanager/LanguageManagementV2.h"
#include "framework/content/languagemanager/LanguageText.h"
#include "framework/storage/Samples.h"
#include "support/EngineTest.h"

namespace Zeph {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LanguageTest : public EngineTest {
protected:
    LanguageTest() {
        RegisterFrameworkComponents();
        ByteSerializerRegistration3::_RegisterAsSerializer();
        LanguageManager::Set(std::make_shared<LanguageManager>());
    }

    static void Define(std::optional<std::string> key, std::vector<LanguangeEntryText> texts,
                       SystemLanguage language = SystemLanguage::English) {
        LanguageManager::Instance().Entries.push_back(
            {.LanguageID = language, .ID = key, .PlatformDependentTexts = texts});
    }
};

TEST_F(LanguageTest, TheDataFileHasItsExactBytes) {
    const auto file =
        Samples::Hex("0A 1E 01 1C 08 0A 12 05 68 65 6C 6C 6F 1A 11 01 0F 0A 02 48 69 1A 09 01 07 61 6E 64 "
                     "72 6F 69 64");
    // The comment is set here but must leave no trace in the expected bytes.
    Define("hello", {{.Text = "Hi", .Comment = "not stored", .Targets = {{"android"}}}});
    EXPECT_EQ(ByteSerializer::SerializeReturn(LanguageManager::Instance()), file);

    // Replaces the manager by the one read back, so the next lookup is answered from the file's
    // data.
    LanguageManager::Set(ByteSerializer::Instance().DeserializeObject<LanguageManager>(file));
    EXPECT_EQ(LanguageManager::Get("hello"), "Hi");

    LanguageKey key("abc");
    key.pattern = true;
    EXPECT_EQ(ByteSerializer::SerializeReturn(key), Samples::Hex("08 01 12 03 61 62 63"));
}

TEST_F(LanguageTest, ChoosesByLanguageAndTarget) {
    Define("store", {{.Text = "Laden"}}, SystemLanguage::German);
    // With the target in force at the start, B wins although A comes first. "console" fits
    // neither, and then the first text, A, is the fallback.
    Define("store", {{.Text = "A", .Targets = {{"iphone"}}}, {.Text = "B", .Targets = {{"android-tv"}}}});
    Define("score", {{.Text = "%s\\n{0}%n", .Targets = {{"iphone"}}}});
    Define("lives", {{.Text = "{0} of {1}"}});

    EXPECT_EQ(LanguageManager::Get("store"), "B");
    // The stored backslash and n become a line break and {0} becomes 7, while %s and %n pass
    // through, so the text is not treated as a printf format.
    EXPECT_EQ(LanguageManager::GetFormat("score", 7), "%s\n7%n");
    // An unknown key comes back unchanged, and its placeholder is not filled in.
    EXPECT_EQ(LanguageManager::GetFormat("missing {0}", 7), "missing {0}");
    EXPECT_EQ(LanguageManager::GetFormat("lives", 3), "3 of {1}") << "a place without an argument stays as it is";
    LanguageManager::SetCurrentBuildTarget("console");
    EXPECT_EQ(LanguageManager::Get("store"), "A");
    LanguageManager::SetLanguage("German");
    EXPECT_EQ(LanguageManager::Get("store"), "Laden");
}

TEST_F(LanguageTest, SkipsBrokenEntries) {
    Define(std::nullopt, {{.Text = "no id"}});
    Define("no text", {});
    Define("twice", {{.Text = "first"}});
    // The first entry of a repeated key is kept, so "twice" stays "first".
    Define("twice", {{.Text = "second"}});
    Define("unlisted", {{.Text = "x"}}, SystemLanguage{-7});

    EXPECT_THAT(LanguageManager::CurrentLanguage(), ElementsAre(testing::Pair("twice", "first")));
    EXPECT_THAT(Logged, testing::Contains(HasSubstr("Skipping")).Times(3));
}

TEST_F(LanguageTest, KeysPickFromPatternsAndSplitAtTags) {
    Define("tip_z", {{.Text = "Z"}});
    Define("tip_a", {{.Text = "A"}});
    Define("tagged", {{.Text = "a<b>c\n1 > 0"}});
    // Matches come in the order of definition, not sorted by key.
    EXPECT_THAT(LanguageManager::GetPattern("tip"), ElementsAre("Z", "A"));

    LanguageKey tip("tip");
    tip.pattern = true;
    std::set<std::string> picked;
    // Each draw is random. If both texts are equally likely, thirty draws miss one of them about
    // once in 500 million runs.
    for (int i = 0; i < 30; ++i) {
        picked.insert(tip.Value());
    }
    EXPECT_THAT(picked, ElementsAre("A", "Z"));
    tip.SetKey("nothing");
    // A pattern without a match gives an empty string, unlike a plain key, which falls back to
    // itself.
    EXPECT_EQ(tip.Value(), "");

    // Each line becomes a list of its own and a tag becomes nullopt between its neighbours. The
    // lone > in the second line closes no tag and stays text.
    EXPECT_THAT(LanguageKey("tagged").elements(),
                ElementsAre(ElementsAre("a", std::nullopt, "c"), ElementsAre("1 > 0")));
}

TEST_F(LanguageTest, ATextFollowsTheLanguageWhileItIsEnabled) {
    Define("yes", {{.Text = "Yes"}});
    Define("yes", {{.Text = "Ja"}}, SystemLanguage::German);
    SceneObject& label = Make(R"({"components": {"Text": {}, "LanguageText": {"key": "yes"}}})");
    // Refers to the component's own string, so later changes show without asking again; it must
    // not be read once the label is destroyed.
    const std::string& shown = label.GetComponent<Text>()->GetText();
    EXPECT_EQ(shown, "Yes");
    LanguageManager::SetLanguage("German");
    EXPECT_EQ(shown, "Ja");

    label.SetActive(false);
    // A disabled label misses both the language switch and the new key; enabling it brings the
    // text up to date.
    LanguageManager::SetLanguage("English");
    label.GetComponent<LanguageText>()->Key().SetKey("unknown");
    EXPECT_EQ(shown, "Ja");
    label.SetActive(true);
    EXPECT_EQ(shown, "unknown");
    // Check is strict where the display is lenient: the label shows the unknown key, but Check
    // throws for it.
    EXPECT_THROW(label.GetComponent<LanguageText>()->Check(), DataError);

    DestroyImmediate(label);
    // A destroyed label must leave the listener list, or the next language change would reach a
    // dead component.
    EXPECT_TRUE(LanguageManager::ILanguageChangedList().empty());
}

TEST_F(LanguageTest, TheSecondGenerationHasATableForEachLanguage) {
    namespace V2 = LanguageManagement::V2;
    using English = V2::LanguageTable<SystemLanguage::English>;
    EXPECT_EQ(English::TypeName, "EnglishLanguage");
    EXPECT_EQ(ByteSerializer::KeyOf(TypeOf<English>()), 12);
    EXPECT_EQ(ByteSerializer::KeyOf(TypeOf<LanguangeEntryText>()), 30);

    V2::LanguageManager::SetCurrentLanguage(SystemLanguage::Hindi);
    // Hindi is served by the English table, while Hungarian below has its own; comparing addresses
    // shows which table was chosen.
    EXPECT_EQ(&V2::LanguageManager::LanguageEntries(), &English::GetValues());
    V2::LanguageManager::SetCurrentLanguage(SystemLanguage::Hungarian);
    EXPECT_EQ(&V2::LanguageManager::LanguageEntries(), &V2::LanguageTable<SystemLanguage::Hungarian>::GetValues());
}

} // namespace
} // namespace Zeph
