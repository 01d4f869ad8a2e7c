/*
 * Checks where loaders take their data from and when they read it again. One small record is
 * templated on its loader, so the same two fields run through byte, engine JSON and data asset
 * loading. The tests plant a resource or save an override, then ask for the shared instance, which
 * keeps its values until RecacheInstance drops them.
 */
#include "framework/storage/loader/ByteLoader.h"

#include "framework/storage/loader/DataAssetBase.h"
#include "framework/storage/loader/EngineJsonLoader.h"
#include "support/EngineTest.h"

#include <filesystem>

namespace Zeph {
namespace {

// Takes the loader as a template so that it can be given the finished record: Prices<ByteLoader>
// derives from ByteLoader<Prices<ByteLoader>>.
template <template <class> class Base>
struct Prices : Base<Prices<Base>> {
    static constexpr std::string_view TypeName = "Prices";

    static void Describe(Fields<Prices>& fields) {
        fields.Add("Bread", &Prices::Bread).Tag(1);
        fields.Add("Milk", &Prices::Milk).Tag(2);
    }

    int Bread = 1;
    int Milk = 2;
};

using LoaderTest = EngineTest;

TEST_F(LoaderTest, AnOverrideBeatsTheResourceWhichBeatsTheDefaults) {
    using Data = Prices<ByteLoader>;
    ByteSerializer::Register<Data>();
    EXPECT_EQ(Data::Instance().Bread, 1);

    // These bytes set Bread to 5 and leave out Milk, which therefore keeps its default of 2.
    Resources::Provide("Generated/Prices_bs.bytes", "\x08\x05");
    EXPECT_EQ(Data::Instance().Bread, 1) << "the file is read once";
    Data::RecacheInstance();
    EXPECT_EQ(Data::Instance().Bread, 5);
    EXPECT_EQ(Data::Instance().Milk, 2);

    EXPECT_EQ(&Data::File(), &Data::File());
    EXPECT_FALSE(std::filesystem::exists(DataFolder + "/Documents")) << "naming and looking make no folder";
    Data::Instance().Bread = 9;
    EXPECT_TRUE(Data::SavePersistentFile());
    // Drops the 9 held in memory, so the next check can pass only on the saved file, which wins
    // over the resource's 5.
    Data::RecacheInstance();
    EXPECT_EQ(Data::Instance().Bread, 9);
}

TEST_F(LoaderTest, TheErrorOfADamagedOverrideNamesTheFile) {
    using Data = Prices<ByteLoader>;
    ByteSerializer::Register<Data>();
    Data::RecacheInstance();
    FileHelper::WriteAllText(Data::File().OverrideToWrite(), "\x7A\x7F");
    EXPECT_THAT(Data::Instance, testing::ThrowsMessage<DataError>(testing::HasSubstr("/Documents/Prices_bs.bytes")));
}

TEST_F(LoaderTest, EngineJsonDataIsReadBackAfterSaving) {
    using Data = Prices<EngineJsonLoader>;
    Resources::Provide("Generated/Prices_bs.bytes", R"({"Milk": 4})");
    Data::Instance().Bread = 3;
    EXPECT_TRUE(Data::SavePersistentFile());
    EXPECT_EQ(ToJson(Data::Instance()), R"({"Bread":3,"Milk":4})");
}

TEST_F(LoaderTest, AMissingDataAssetIsCreatedOnce) {
    using Data = Prices<DataAssetBase>;
    EXPECT_FALSE(Data::AssetExists());
    EXPECT_EQ(&Data::Instance(), &Data::Instance());
    // A single entry after two calls: the second found the instance already made.
    EXPECT_THAT(Logged, testing::ElementsAre(testing::HasSubstr("Prices")));

    Resources::Provide("Sale.json", R"({"Bread": 7})");
    EXPECT_EQ(DataAssetHelper::CreateOrLoadInstance<Data>("Sale")->Bread, 7);
}

} // namespace
} // namespace Zeph
