/*
 * Pins the bytes that ByteSerializer writes through WireFormat, and what its reader accepts, by
 * comparing records with hand-written hex. A field travels as a header, its number * 8 plus a wire
 * type, and then its value; numbers at zero are left out. A derived record travels in a block
 * inside its base, under the number that a BSInclude mark gives it. The sample types ahead of the
 * fixture are partly registered in its constructor and partly there to be refused. Serializer and
 * writer are shared by the tests, so a refused write must leave no bytes behind.
 */
#include "framework/storage/byteserializer/ByteSerializer.h"

#include "Samples.h"
#include "engine/base/Json.h"
#include "framework/storage/byteserializer/BSInclude.h"
#include "framework/storage/xjson/MapperNumbers.h"
#include "framework/utilities/codegenerator/DescribedTypes.h"
#include "framework/utilities/diagnostics/Demangle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Zeph::Samples {
namespace {

// A varint carries seven bits in each byte. A negative number is widened to 64 bits first, so -1
// takes ten bytes: nine of FF and a last 01.
const std::string MinusOne = " FF FF FF FF FF FF FF FF FF 01 ";

struct Shape {
    static constexpr std::string_view TypeName = "Shape";
    static void Describe(Fields<Shape>& fields);
    virtual ~Shape() = default;

    int Id = 0;
    std::shared_ptr<Shape> Next;
};

struct Ring;

// Declares no TypeName, so Circle::TypeName finds that of Shape; error messages still call it a
// Circle. Its Radius and the Id of Shape both have number 1, which works because they travel in
// different blocks.
struct Circle : Shape {
    static void Describe(Fields<Circle>& fields);

    int Radius = 0;
};

/// Two levels below its root.
struct Ring : Circle {
    static constexpr std::string_view TypeName = "Ring";
    static void Describe(Fields<Ring>& fields) {
        fields.Inherit<Circle>();
        fields.Add("Width", &Ring::Width).Tag(1);
    }

    int Width = 0;
};

void Circle::Describe(Fields<Circle>& fields) {
    fields.Inherit<Shape>();
    // A Ring's block has number 5 inside a Circle's, as a Circle's has number 9 inside a Shape.
    // Shape does not name Ring, so a Ring is reached through two blocks.
    fields.Mark(BSInclude::Of<Circle, Ring>(5));
    fields.Add("Radius", &Circle::Radius).Tag(1);
}

struct Square : Shape {};

/// Included, but never registered.
struct Triangle : Shape {};

/// Its own field has the header of the block that it travels in inside its base.
struct Label : Shape {
    static constexpr std::string_view TypeName = "Label";
    static void Describe(Fields<Label>& fields) {
        fields.Inherit<Shape>();
        // The header is 10 * 8 + 2 = 82, hex 52. The Label block in Shape has the same one, so a
        // reader cannot tell the two by their headers.
        fields.Add("Text", &Label::Text).Tag(10);
    }

    std::optional<std::string> Text;
};

/// Its own field has the number, but not the header, of the block that it travels in inside its base.
struct Counter : Shape {
    static constexpr std::string_view TypeName = "Counter";
    static void Describe(Fields<Counter>& fields) {
        fields.Inherit<Shape>();
        // As a varint this has the header 12 * 8 + 0 = 96, hex 60, while the Counter block has 98,
        // hex 62.
        fields.Add("Count", &Counter::Count).Tag(12);
    }

    int Count = 0;
};

// Stands after the derived types because it names them. In the bytes an included block comes
// before the fields: a Circle with Radius 3 and Id 2 starts with its block, 4A 02 08 03, and ends
// with 08 02.
void Shape::Describe(Fields<Shape>& fields) {
    fields.Mark(BSInclude::Of<Shape, Circle>(9));
    fields.Mark(BSInclude::Of<Shape, Label>(10));
    fields.Mark(BSInclude::Of<Shape, Triangle>(11));
    fields.Mark(BSInclude::Of<Shape, Counter>(12));
    fields.Add("Id", &Shape::Id).Tag(1).Add("Next", &Shape::Next).Tag(2);
}

/// Holds included types by their own names.
struct Cart {
    static constexpr std::string_view TypeName = "Cart";
    static void Describe(Fields<Cart>& fields) {
        fields.Add("Wheel", &Cart::Wheel).Tag(1).Add("Spare", &Cart::Spare).Tag(2).Add("Sign", &Cart::Sign).Tag(3);
    }

    std::shared_ptr<Circle> Wheel;
    Circle Spare;
    std::shared_ptr<Label> Sign;
};

// Shapes that the serializer refuses.

struct Loop;

/// Gives one number to a field and to an included type.
struct Knot {
    static constexpr std::string_view TypeName = "Knot";
    static void Describe(Fields<Knot>& fields);
    virtual ~Knot() = default;

    int Id = 0;
};

struct Loop : Knot {
    static constexpr std::string_view TypeName = "Loop";
};

void Knot::Describe(Fields<Knot>& fields) {
    fields.Mark(BSInclude::Of<Knot, Loop>(1));
    fields.Add("Id", &Knot::Id).Tag(1);
}

struct Gem;
struct Ruby;

/// Includes a type and, beside it, one that derives from it.
struct Ore {
    static constexpr std::string_view TypeName = "Ore";
    static void Describe(Fields<Ore>& fields);
    virtual ~Ore() = default;
};

struct Gem : Ore {
    static constexpr std::string_view TypeName = "Gem";
};

struct Ruby : Gem {
    static constexpr std::string_view TypeName = "Ruby";
    static void Describe(Fields<Ruby>& fields) {
        fields.Inherit<Gem>();
        fields.Add("Carats", &Ruby::Carats).Tag(1);
    }

    int Carats = 0;
};

void Ore::Describe(Fields<Ore>& fields) {
    // With both marks a Ruby could go straight into an Ore or inside a Gem, so its place would not
    // be unique.
    fields.Mark(BSInclude::Of<Ore, Gem>(1));
    fields.Mark(BSInclude::Of<Ore, Ruby>(2));
}

struct Twig;

struct Branch {
    static constexpr std::string_view TypeName = "Branch";
    static void Describe(Fields<Branch>& fields);
    virtual ~Branch() = default;

    int Length = 0;
};

/// Lists its own field before those of its base.
struct Twig : Branch {
    static constexpr std::string_view TypeName = "Twig";
    static void Describe(Fields<Twig>& fields) {
        fields.Add("Leaves", &Twig::Leaves).Tag(1);
        fields.Inherit<Branch>();
    }

    int Leaves = 0;
};

void Branch::Describe(Fields<Branch>& fields) {
    fields.Mark(BSInclude::Of<Branch, Twig>(2));
    fields.Add("Length", &Branch::Length).Tag(1);
}

/// Derives from an included type without being included.
struct Disc : Circle {
    static constexpr std::string_view TypeName = "Disc";
};

/// The same, without a name of its own.
struct Spot : Circle {};

/// Hold types that cannot travel whole.
struct Stand {
    static constexpr std::string_view TypeName = "Stand";
    static void Describe(Fields<Stand>& fields) { fields.Add("Mark", &Stand::Mark).Tag(1); }

    // Spot has no name of its own, so the refusal says only that Mark holds a type derived from
    // Circle. For Rack, which holds the named Disc, it gives the name.
    std::shared_ptr<Spot> Mark;
};

struct Rack {
    static constexpr std::string_view TypeName = "Rack";
    static void Describe(Fields<Rack>& fields) { fields.Add("Discs", &Rack::Discs).Tag(1); }

    std::vector<Disc> Discs;
};

/// Fields that the byte format has no form for.
struct Tally {
    static constexpr std::string_view TypeName = "Tally";
    static void Describe(Fields<Tally>& fields) { fields.Add("Counts", &Tally::Counts).Tag(1); }

    std::map<std::string, int> Counts;
};

struct Gauge {
    static constexpr std::string_view TypeName = "Gauge";
    static void Describe(Fields<Gauge>& fields) {
        fields.Add("Name", &Gauge::Name).Tag(1).Add("Levels", &Gauge::Levels).Tag(2);
    }

    std::string Name;
    std::vector<double> Levels;
};

/// One value under one field number.
template <class Value, int Number = 3>
struct Holder {
    static constexpr std::string_view TypeName = "Holder";
    // With the default number 3 a varint has the header 3 * 8 = 24, hex 18.
    static void Describe(Fields<Holder>& fields) { fields.Add("Held", &Holder::Held).Tag(Number); }

    Value Held{};
};

struct Leaf {
    static constexpr std::string_view TypeName = "Leaf";
    static void Describe(Fields<Leaf>& fields) { fields.Add("Id", &Leaf::Id).Tag(1).Add("Name", &Leaf::Name).Tag(2); }
    bool operator==(const Leaf&) const = default;

    int Id = 0;
    std::optional<std::string> Name;
};

// Deep needs two varint bytes, F4 03, and Away below needs all 64 bits. Small is refused, since an
// enumeration goes by its underlying type and Int16 has no form.
enum class Tint : std::uint16_t { Pale, Deep = 500 };
enum class Switch : bool { Off, On };
enum class Far : std::int64_t { Near, Away = INT64_MIN };
enum class Small : std::int16_t { None, Some };

/// Whether two values are equal, looking through the pointers that hold them.
template <class T>
bool Same(const T& one, const T& other) {
    // The order matters. A Holder is opened first, and pointers and optionals are followed before
    // == is tried, since == on a shared_ptr compares addresses. Two empty ones are equal; an empty
    // and a full one are not. Lists are compared item by item, so that pointers inside them are
    // followed too, while a string has a size but goes to ==.
    if constexpr (requires { one.Held; }) {
        return Same(one.Held, other.Held);
    } else if constexpr (requires { *one; }) {
        return !one == !other && (!one || Same(*one, *other));
    } else if constexpr (requires { one.size(); } && !std::is_same_v<T, std::string>) {
        return std::ranges::equal(one, other, [](const auto& a, const auto& b) { return Same(a, b); });
    } else {
        return one == other;
    }
}

/// Includes itself.
struct Selfish {
    static constexpr std::string_view TypeName = "Selfish";
    static void Describe(Fields<Selfish>& fields) {
        fields.Mark(BSInclude::Of<Selfish, Selfish>(2));
        fields.Add("Id", &Selfish::Id).Tag(1);
    }
    virtual ~Selfish() = default;

    int Id = 0;
};

/// Has no default constructor, so a reader could not make one.
struct Maker {
    static constexpr std::string_view TypeName = "Maker";
    static void Describe(Fields<Maker>& fields) { fields.Add("Id", &Maker::Id).Tag(1); }
    explicit Maker(int id) : Id(id) {}

    int Id;
};

struct Stall {
    static constexpr std::string_view TypeName = "Stall";
    static void Describe(Fields<Stall>& fields) { fields.Add("Made", &Stall::Made).Tag(1); }

    // The initializer lets a Stall itself be made by default, so its refusal is due to the type of
    // this field.
    Maker Made{1};
};

class ByteSerializerTest : public testing::Test {
protected:
    // Runs before each test, so registering a type again must be allowed. The samples left out
    // matter as well: some tests rely on Square and Triangle being unknown to the serializer.
    ByteSerializerTest() {
        ByteSerializerRegistration2::_RegisterAsSerializer();
        ByteSerializer::Register<Tree, Shape, Circle, Ring, Label, Counter, Cart>();
    }

    // Checks both directions and compares the copy as JSON. The reader's result is used without a
    // null check, so the value must write at least one byte: an empty stream reads as null.
    template <class T>
    void ExpectForm(const T& value, const std::string& hex) {
        EXPECT_EQ(serializer.SerializeObject(value), Hex(hex));
        EXPECT_EQ(ToJson(*serializer.DeserializeObject<T>(Hex(hex))), ToJson(value)) << hex;
    }

    std::shared_ptr<Tree> Read(const std::string& hex) { return serializer.DeserializeObject<Tree>(Hex(hex)); }

    template <class Record>
    void ExpectReadsBackEqual(const Record& record) {
        ByteSerializer::Register<Record>();
        const Bytes bytes = serializer.SerializeObject(record);
        const std::shared_ptr<Record> copy = serializer.DeserializeObject<Record>(bytes);
        // An empty stream reads as no record at all.
        EXPECT_TRUE(Same(copy ? *copy : Record(), record))
            << Demangle(typeid(Record)).value_or("") << " as bytes "
            << testing::PrintToString(std::vector<int>(bytes.begin(), bytes.end()));
    }

    ByteSerializer& serializer = ByteSerializer::Instance();
};

TEST_F(ByteSerializerTest, FieldsHaveTheirExactBytes) {
    EXPECT_EQ(serializer.SerializeObject(Tree{}), Bytes());
    ExpectForm(Tree{.Age = 127}, "08 7F");
    // 300 is 2 * 128 + 44. The low seven bits go first, as 2C with the high bit set, which is AC;
    // then comes 02.
    ExpectForm(Tree{.Age = 300}, "08 AC 02");
    ExpectForm(Tree{.Age = INT32_MAX}, "08 FF FF FF FF 07");
    ExpectForm(Tree{.Age = -1}, "08" + MinusOne);
    ExpectForm(Tree{.Age = INT32_MIN}, "08 80 80 80 80 F8 FF FF FF FF 01");
    ExpectForm(Tree{.Height = -2, .Alive = true}, "15 00 00 00 C0 18 01");
    ExpectForm(Tree{.Name = ""}, "22 00");
    ExpectForm(Tree{.Name = "é"}, "22 02 C3 A9");
    ExpectForm(Tree{.Rings = {{1, 2}}}, "2A 03 02 01 02");
    ExpectForm(Tree{.Planted = INT64_MAX, .Blooms = Season::Summer}, "30 FF FF FF FF FF FF FF FF 7F 38 01");
    // The block has 1 + 4 + 10 = 15 bytes, hex 0F: the count, "abc" with its length, and the
    // missing string as a length of -1.
    ExpectForm(Tree{.Carvings = {{"abc", std::nullopt}}}, "42 0F 02 03 61 62 63" + MinusOne);
    // A record that is present but holds only defaults is an empty block, which keeps it apart
    // from a missing one.
    ExpectForm(Tree{.Graft = std::make_shared<Tree>()}, "A2 01 00");
    ExpectForm(Tree{.Place = Vector3(0)}, "AA 01 00");
}

TEST_F(ByteSerializerTest, ValueTypesHaveTheirExactBytes) {
    ExpectForm(Vector3(1, 0, -2), "0D 00 00 80 3F 1D 00 00 00 C0");
    ExpectForm(Rect{0, 0, 10, 5}, "1D 00 00 20 41 25 00 00 A0 40");
    ExpectForm(Color::Black(), "25 00 00 80 3F");
    ExpectForm(Quaternion(0, 0.5f, 0, 0), "0D 00 00 00 3F");
    // Unlike a number at zero, a zero vector held by value is still written, as an empty block.
    ExpectForm(Bounds{}, "0A 00 12 00");
    Matrix4 matrix(1);
    // Element [1][0] has number 1 * 4 + 0 + 1 = 5, whose header is 5 * 8 + 5 = 45, hex 2D. The
    // ones on the diagonal have numbers 1, 6, 11 and 16.
    matrix[1][0] = 0.5f;
    ExpectForm(matrix, "0D 00 00 80 3F 2D 00 00 00 3F 35 00 00 80 3F 5D 00 00 80 3F 85 01 00 00 80 3F");
    // Negative zero equals zero and is left out, so its sign is lost.
    EXPECT_EQ(serializer.SerializeObject(Vector2(-0.0f)), Bytes());

    const auto ones = std::make_shared<Bounds>(Bounds{Vector3(1), Vector3(1)});
    // The empty block resets the first vector to zeros; the second has no bytes here and keeps its
    // ones.
    EXPECT_EQ(*serializer.DeserializeObject(Hex("0A 00"), ones), (Bounds{Vector3(0), Vector3(1)}));
}

TEST_F(ByteSerializerTest, BlockLengthsWidenAroundTheirContent) {
    // The length stands before the content but is known only when EndOffset is called. It takes
    // one byte up to 127, two up to 16383 and three from 16384. 20000 is 1 * 16384 + 28 * 128 +
    // 32, which gives A0 9C 01.
    for (const auto& [size, length] :
         {std::pair{127, "7F"}, {128, "80 01"}, {16384, "80 80 01"}, {20000, "A0 9C 01"}}) {
        WireFormat::InitializeWrite();
        const int block = WireFormat::GetOffset();
        Bytes expected = Hex(length);
        for (int i = 0; i < size; ++i) {
            WireFormat::WriteByte(expected.emplace_back(i));
        }
        WireFormat::EndOffset(block);
        EXPECT_EQ(WireFormat::ToArray(), expected) << size;
    }

    Tree oak = OldOak();
    oak.Graft->Name = std::string(100'000, 'n');
    EXPECT_EQ(ToJson(*serializer.DeepClone(oak)), ToJson(oak));
}

TEST_F(ByteSerializerTest, ReadingToleratesOtherVersions) {
    // Number 15 comes as a varint, a block, four bytes and eight bytes. Each is skipped by the
    // size that its wire type implies, and the Age behind them is still found.
    EXPECT_EQ(Read("78 AC 02  7A 02 08 09  7D 01 02 03 04  79 01 02 03 04 05 06 07 08  08 05")->Age, 5);
    EXPECT_EQ(Read("08 05 00 08 06")->Age, 5) << "a zero header ends the record";
    EXPECT_EQ(Read("08 05 08")->Age, 5) << "so does a lone last byte";
    // Five bytes hold the 32 bits of -1 without widening. The reader takes this short form as well
    // as the ten bytes that the writer makes.
    EXPECT_EQ(Read("08 FF FF FF FF 0F")->Age, -1);
    EXPECT_EQ(Read("22 02 61 FF")->Name, "a\uFFFD");
    EXPECT_EQ(Read("0A 01 61  08 05")->Age, 5) << "bytes under the number of a varint are skipped";
    EXPECT_EQ(Read("10 00 00 80 3F")->Height, 1) << "a float goes by its number, whatever its header";
    // A float that is cut short becomes NaN, whereas a varint that is cut short is an error.
    EXPECT_TRUE(std::isnan(Read("15 00")->Height));
    EXPECT_EQ(Read(""), nullptr);
    EXPECT_NE(serializer.DeepClone(Tree{.Saplings = {{nullptr}}})->Saplings->at(0), nullptr);

    const auto tree = std::make_shared<Tree>(Tree{.Age = 7, .Rings = {{4, 5, 6}}});
    // Reading into a given record changes only the fields found in the bytes, and a list is
    // replaced, not added to: 4, 5, 6 becomes 9.
    serializer.DeserializeObject(Hex("2A 02 01 09"), tree);
    EXPECT_EQ(tree->Age, 7);
    EXPECT_EQ(tree->Rings, std::vector{9});
}

TEST_F(ByteSerializerTest, LengthsAndCountsAreNotTrusted) {
    // Each entry has a false length, a false count or a bad varint. The first length is -11, just
    // the header and the ten length bytes, so following it would repeat without end. One list
    // claims 2147483647 items in five bytes, a graft's varint runs past its own block, and a
    // length of -2 is refused although -1 can mean a missing string. The last two varints hold
    // more than 32 and 64 bits.
    const std::string damaged[] = {
        "7A F5 FF FF FF FF FF FF FF FF 01", // skips backwards onto itself
        "7A 7F 00",
        "2A 05 FF FF FF FF 07",
        "2A 0A" + MinusOne,
        "A2 01" + MinusOne,
        "A2 01 02 08 AC 02",
        "22 05 61",
        "22 FE FF FF FF FF FF FF FF FF 01",
        "08 80",
        "08 80 80 80 80 10",
        "08 FF FF FF FF FF FF FF FF FF 02",
    };
    for (const std::string& hex : damaged) {
        EXPECT_THROW(Read(hex), ByteReadError) << hex;
        AnyRecord result;
        EXPECT_FALSE(serializer.TryLoad(RecordTypeOf<Tree>(), result, ByteView(Hex(hex))));
    }

    // Blocks nested 5000 deep must end in an error, not in an exhausted stack. They are closed
    // from the innermost outwards: a length that widens moves only what comes after it, and the
    // outer offsets lie before it.
    WireFormat::InitializeWrite();
    std::vector<int> blocks(5000);
    for (int& block : blocks) {
        WireFormat::WriteToken(20, WireType::Length);
        block = WireFormat::GetOffset();
    }
    std::for_each(blocks.rbegin(), blocks.rend(), [](int block) { WireFormat::EndOffset(block); });
    EXPECT_THROW(serializer.DeserializeObject<Tree>(WireFormat::ToArray()), ByteReadError);
}

TEST_F(ByteSerializerTest, RecordsNestAsDeepForTheWriterAsForTheReader) {
    // Records of an included type, which each hold a block inside their own.
    const auto chainOf = [](int records) {
        // The chain is built from its last record outwards. Only the last has Radius 1, by which
        // lengthOf knows that the very end arrived.
        auto chain = std::make_shared<Circle>();
        chain->Radius = 1;
        for (int i = 1; i < records; ++i) {
            auto outer = std::make_shared<Circle>();
            outer->Next = std::move(chain);
            chain = std::move(outer);
        }
        return chain;
    };
    const auto lengthOf = [](const std::shared_ptr<Shape>& chain) {
        int length = 0;
        const Shape* last = nullptr;
        for (const Shape* at = chain.get(); at; at = at->Next.get(), ++length) {
            last = at;
        }
        EXPECT_EQ(dynamic_cast<const Circle&>(*last).Radius, 1);
        return length;
    };

    // A record holds others up to 128 deep.
    const std::shared_ptr<Circle> deepest = chainOf(129);
    // 129 records are one and the 128 below it. The Circle block in each does not count as a level
    // of its own, or half as many records would reach the limit.
    const Bytes bytes = serializer.SerializeObject<Shape>(*deepest);
    EXPECT_EQ(lengthOf(serializer.DeserializeObject<Shape>(bytes)), 129);
    EXPECT_EQ(lengthOf(serializer.DeepClone<Shape>(*deepest)), 129);

    const auto tooDeep = testing::ThrowsMessage<ByteReadError>(testing::StrEq("The records are nested too deeply"));
    const std::shared_ptr<Circle> deeper = chainOf(130);
    EXPECT_THAT([&] { serializer.SerializeObject<Shape>(*deeper); }, tooDeep);
    EXPECT_THAT([&] { serializer.DeepClone<Shape>(*deeper); }, tooDeep);
    // The writer refuses such a chain, so its bytes are made by hand: the 129 records go into a
    // block under number 2, which is Next, and make 130 for the reader.
    WireFormat::InitializeWrite();
    WireFormat::WriteToken(2, WireType::Length);
    const int block = WireFormat::GetOffset();
    for (const std::uint8_t byte : bytes) {
        WireFormat::WriteByte(byte);
    }
    WireFormat::EndOffset(block);
    const Bytes deeperBytes = WireFormat::ToArray();
    EXPECT_THAT([&] { serializer.DeserializeObject<Shape>(deeperBytes); }, tooDeep);
}

TEST_F(ByteSerializerTest, IncludedTypesTravelInsideTheirBase) {
    Triangle triangle;
    // Shape includes Triangle under number 11, but without registration the result is no bytes and
    // a null copy, not an exception.
    EXPECT_EQ(serializer.SerializeObject<Shape>(triangle), Bytes()) << "a type is written only once it is registered";
    EXPECT_EQ(serializer.DeepClone<Shape>(triangle), nullptr);

    Circle circle;
    circle.Id = 2;
    circle.Radius = 3;
    const Shape& shape = circle;
    // 4A is 9 * 8 + 2, the Circle block. Its two bytes are Radius 3, and the 08 02 after it is the
    // Id.
    const Bytes whole = Hex("4A 02 08 03 08 02");
    EXPECT_EQ(serializer.SerializeObject(shape), whole);
    EXPECT_EQ(serializer.SerializeObject(circle), whole) << "whole, as its base, never its own fields alone";
    EXPECT_EQ(serializer.DeserializeObject<Circle>(whole)->Id, 2);
    EXPECT_EQ(dynamic_cast<const Circle&>(*serializer.DeserializeObject<Shape>(whole)).Radius, 3);

    // The copy is made before Next is assigned, so it has no Next of its own and the chain ends
    // after two records.
    circle.Next = std::make_shared<Circle>(circle);
    for (const std::shared_ptr<Shape>& clone : {serializer.DeepClone(shape), serializer.DeepClone<Shape>(circle)}) {
        for (const Shape* part : {clone.get(), clone->Next.get()}) {
            EXPECT_EQ(part->Id, 2);
            EXPECT_EQ(dynamic_cast<const Circle&>(*part).Radius, 3);
        }
    }
}

TEST_F(ByteSerializerTest, EveryLevelOfAnIncludedTypeTravels) {
    Ring ring;
    ring.Id = 1;
    ring.Radius = 2;
    ring.Width = 3;
    ring.Next = std::make_shared<Ring>(ring);
    const auto expectRing = [](const Shape* shape) {
        const auto* ring = dynamic_cast<const Ring*>(shape);
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->Id, 1);
        EXPECT_EQ(ring->Radius, 2);
        EXPECT_EQ(ring->Width, 3);
    };

    // Each level's block holds the one below it, then that level's own fields.
    const Bytes whole = Hex("4A 06 2A 02 08 03 08 02 08 01  12 0A 4A 06 2A 02 08 03 08 02 08 01");
    EXPECT_EQ(serializer.SerializeObject<Shape>(ring), whole);
    EXPECT_EQ(serializer.SerializeObject(ring), whole);
    for (const std::shared_ptr<Shape>& copy :
         {serializer.DeepClone<Shape>(ring), std::shared_ptr<Shape>(serializer.DeepClone<Circle>(ring)),
          std::shared_ptr<Shape>(serializer.DeepClone(ring)), serializer.DeserializeObject<Shape>(whole),
          std::shared_ptr<Shape>(serializer.DeserializeObject<Circle>(whole)),
          std::shared_ptr<Shape>(serializer.DeserializeObject<Ring>(whole))}) {
        expectRing(copy.get());
        expectRing(copy->Next.get());
    }

    const auto given = std::make_shared<Ring>();
    given->Width = 9;
    // The bytes describe a Circle. They fit into a Ring that is already there, whose Width stays,
    // but asking for a new Ring fails, since the bytes name no Ring.
    EXPECT_EQ(serializer.DeserializeObject(Hex("4A 02 08 05"), std::static_pointer_cast<Shape>(given)), given)
        << "a circle's fields go into the ring given";
    EXPECT_EQ(given->Radius, 5);
    EXPECT_EQ(given->Width, 9);
    EXPECT_THAT([&] { serializer.DeserializeObject<Ring>(Hex("4A 02 08 05")); },
                testing::ThrowsMessage<ByteReadError>(testing::HasSubstr("holds a Circle, which is no Ring")));
}

TEST_F(ByteSerializerTest, AFieldOfAnIncludedTypeCarriesItsBase) {
    Cart cart;
    cart.Wheel = std::make_shared<Circle>();
    cart.Wheel->Id = 7;
    cart.Wheel->Radius = 3;
    cart.Sign = std::make_shared<Label>();
    cart.Sign->Text = "abc";
    // Wheel is a whole Shape record of six bytes. Spare, held by value, is written even at its
    // defaults, with an empty Circle block. In Sign the first 52 is the Label block and the second
    // is Text.
    EXPECT_EQ(serializer.SerializeObject(cart),
              Hex("0A 06 4A 02 08 03 08 07  12 02 4A 00  1A 07 52 05 52 03 61 62 63"));

    const std::shared_ptr<Cart> copy = serializer.DeepClone(cart);
    EXPECT_EQ(copy->Wheel->Id, 7);
    EXPECT_EQ(copy->Wheel->Radius, 3);
    EXPECT_EQ(copy->Sign->Text, "abc");

    // A pointer field keeps the type that it points to, so a Ring comes back as a Ring through a
    // field declared as Circle.
    auto ring = std::make_shared<Ring>();
    ring->Id = 1;
    ring->Width = 2;
    cart.Wheel = ring;
    cart.Spare.Id = 4;
    const auto wheel = std::dynamic_pointer_cast<Ring>(serializer.DeepClone(cart)->Wheel);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->Id, 1);
    EXPECT_EQ(wheel->Width, 2);
    EXPECT_EQ(serializer.DeepClone(cart)->Spare.Id, 4);

    const std::shared_ptr<Cart> alone = serializer.DeserializeObject<Cart>(Hex("0A 02 08 03"));
    EXPECT_EQ(alone->Wheel->Radius, 3) << "a wheel of its own fields alone";
    EXPECT_THROW(serializer.DeserializeObject<Cart>(Hex("12 06 4A 04 2A 02 08 01")), ByteReadError)
        << "a ring has no place in a circle held by value";
}

TEST_F(ByteSerializerTest, AnIncludedTypeReadsWholeOrItsOwnFieldsAndRefusesOnlyWhatCouldBeEither) {
    // Read as a Circle, number 1 with no block around it is Radius; read as a Shape, the same
    // bytes would set Id to 3.
    const std::shared_ptr<Circle> own = serializer.DeserializeObject<Circle>(Hex("08 03"));
    EXPECT_EQ(own->Radius, 3);
    EXPECT_EQ(own->Id, 0);

    // Whole or alone, a label's stream starts with the same header.
    Label label;
    label.Id = 4;
    label.Text = "abc";
    const Bytes whole = serializer.SerializeObject(label);
    EXPECT_EQ(whole, Hex("52 05 52 03 61 62 63 08 04"));
    for (const std::shared_ptr<Label>& copy :
         {serializer.DeepClone(label), serializer.DeserializeObject<Label>(whole),
          std::dynamic_pointer_cast<Label>(serializer.DeserializeObject<Shape>(whole))}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->Id, 4);
        EXPECT_EQ(copy->Text, "abc");
    }
    EXPECT_THROW(serializer.DeserializeObject<Circle>(whole), ByteReadError) << "a label is no circle";
    // As a header, 61 would mean number 12 with an eight-byte value, but only two bytes are left.
    // The content cannot be fields, so it is taken as the text.
    EXPECT_EQ(serializer.DeserializeObject<Label>(Hex("52 03 61 62 63"))->Text, "abc") << "its text holds no fields";
    EXPECT_EQ(serializer.DeserializeObject<Label>(Hex("52 00"))->Text, std::nullopt) << "an empty block is read whole";

    // The block holds a field that a label does not have: a whole label of another version, or a text.
    const Bytes either = Hex("52 02 08 04");
    EXPECT_THAT([&] { serializer.DeserializeObject<Label>(either); },
                testing::ThrowsMessage<ByteReadError>(testing::StrEq(
                    "The bytes of a Label cannot tell its field Text from the block under which Shape carries a whole "
                    "Label: read them as a Shape")));
    AnyRecord result;
    EXPECT_FALSE(serializer.TryLoad(RecordTypeOf<Label>(), result, ByteView(either)));
    EXPECT_NE(dynamic_cast<const Label*>(serializer.DeserializeObject<Shape>(either).get()), nullptr);
}

TEST_F(ByteSerializerTest, OnlyALengthDelimitedMemberCanBeTakenForTheBlockAndNoneTakesBytesOfAnotherWireType) {
    // The count is a varint, so a length-delimited header under its number can only be the block.
    const Bytes otherVersion = Hex("62 04 60 05 18 01  08 04");
    for (const std::shared_ptr<Counter>& counter :
         {serializer.DeserializeObject<Counter>(otherVersion),
          std::dynamic_pointer_cast<Counter>(serializer.DeserializeObject<Shape>(otherVersion))}) {
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->Count, 5);
        EXPECT_EQ(counter->Id, 4);
    }

    // Inside the block, "abc" under the count's number is no count.
    const Bytes text = Hex("62 05 62 03 61 62 63");
    for (const std::shared_ptr<Counter>& counter :
         {serializer.DeserializeObject<Counter>(text),
          std::dynamic_pointer_cast<Counter>(serializer.DeserializeObject<Shape>(text))}) {
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->Count, 0);
    }
}

TEST_F(ByteSerializerTest, ATypeThatCannotTravelWholeIsRefusedWhenItIsRegistered) {
    // The refusal comes before any bytes exist. It names the type at fault, which need not be the
    // one being registered: registering Ore complains about Ruby.
    const std::pair<std::function<void()>, std::string> shapes[] = {
        {ByteSerializer::Register<Knot>, "A Knot cannot be written and read back whole: its field Id and its block of "
                                         "Loop share field number 1"},
        {ByteSerializer::Register<Ore>, "A Ruby cannot be written and read back whole: Ore includes it beside Gem, "
                                        "from which it derives: only Gem may include it"},
        {ByteSerializer::Register<Twig>, "A Twig cannot be written and read back whole: its field list must start "
                                         "with all that of Branch, which includes it"},
        {ByteSerializer::Register<Disc>, "A Disc cannot be written and read back whole: it derives from Circle, which "
                                         "Shape includes, but nothing includes it"},
        {ByteSerializer::Register<Stand>, "A Stand cannot be written and read back whole: its field Mark holds a type "
                                          "derived from Circle, which Shape includes, but nothing includes it"},
        {ByteSerializer::Register<Rack>, "A Rack cannot be written and read back whole: its field Discs holds a Disc, "
                                         "which derives from Circle, which Shape includes, but nothing includes it"},
        {ByteSerializer::Register<Tally>, "A Tally cannot be written and read back whole: the byte format has no form "
                                          "for its field Counts, of type Dictionary<String, Int32>"},
        {ByteSerializer::Register<Gauge>, "A Gauge cannot be written and read back whole: the byte format has no form "
                                          "for its field Levels, of type List<Double>"},
    };
    for (const auto& [registration, message] : shapes) {
        EXPECT_THAT(registration, testing::ThrowsMessage<std::logic_error>(testing::StrEq(message)));
    }
    for (const TypeInfo* type : {&TypeOf<Knot>(), &TypeOf<Ore>(), &TypeOf<Twig>(), &TypeOf<Disc>(), &TypeOf<Stand>(),
                                 &TypeOf<Rack>(), &TypeOf<Tally>(), &TypeOf<Gauge>()}) {
        EXPECT_FALSE(ByteSerializer::CanSerialize(*type)) << type->Name;
    }
}

TEST_F(ByteSerializerTest, EveryShapeThatRegistrationAdmitsReadsBackEqual) {
    // The limit is 268435455, or 2^28 - 1. With three more bits for the wire type, such a header
    // still fits a positive 32-bit integer.
    constexpr int Largest = WireFormat::LargestFieldNumber;
    ExpectReadsBackEqual(Holder<bool>{true});
    ExpectReadsBackEqual(Holder<std::uint8_t>{200});
    ExpectReadsBackEqual(Holder<std::uint16_t>{500});
    ExpectReadsBackEqual(Holder<std::uint16_t>{UINT16_MAX});
    ExpectReadsBackEqual(Holder<std::int32_t, 1>{INT32_MIN});
    ExpectReadsBackEqual(Holder<std::int32_t, Largest>{-1});
    ExpectReadsBackEqual(Holder<std::uint32_t>{UINT32_MAX});
    ExpectReadsBackEqual(Holder<std::int64_t>{INT64_MIN});
    ExpectReadsBackEqual(Holder<std::uint64_t>{UINT64_MAX});
    ExpectReadsBackEqual(Holder<float>{-2.5f});
    ExpectReadsBackEqual(Holder<std::string>{""});
    ExpectReadsBackEqual(Holder<std::optional<std::string>>{"é"});
    ExpectReadsBackEqual(Holder<Season>{Season::Summer});
    ExpectReadsBackEqual(Holder<Tint>{Tint::Deep});
    ExpectReadsBackEqual(Holder<Switch>{Switch::On});
    ExpectReadsBackEqual(Holder<Far>{Far::Away});
    ExpectReadsBackEqual(Holder<std::vector<std::uint16_t>>{{1, 2, UINT16_MAX}});
    ExpectReadsBackEqual(Holder<std::vector<Tint>>{{Tint::Deep, Tint::Pale}});
    ExpectReadsBackEqual(Holder<std::vector<float>>{{0, -1.5f}});
    ExpectReadsBackEqual(Holder<std::vector<std::vector<int>>>{{{1}, {}, {-1, 2}}});
    ExpectReadsBackEqual(Holder<std::optional<std::vector<std::optional<std::string>>>>{{{"a", std::nullopt, ""}}});
    ExpectReadsBackEqual(Holder<std::vector<Vector3>>{{Vector3(0), Vector3(1, 0, -2)}});
    // A zero vector that is present must not come back as a missing one.
    ExpectReadsBackEqual(Holder<std::optional<Vector3>>{Vector3(0)});
    ExpectReadsBackEqual(Holder<Bounds>{{Vector3(0), Vector3(1)}});
    ExpectReadsBackEqual(Holder<Matrix4>{Matrix4(2)});
    ExpectReadsBackEqual(Holder<std::vector<Quaternion>>{{Quaternion(1, 0, 0, 0)}});
    ExpectReadsBackEqual(Holder<Leaf>{{.Id = 4, .Name = ""}});
    ExpectReadsBackEqual(Holder<std::optional<Leaf>>{Leaf{}});
    ExpectReadsBackEqual(Holder<std::shared_ptr<Leaf>>{std::make_shared<Leaf>(Leaf{.Id = -1})});
    // A null element would come back as a new record, since an empty block stands for both.
    ExpectReadsBackEqual(Holder<std::vector<std::shared_ptr<Leaf>>>{{std::make_shared<Leaf>(Leaf{.Id = 2})}});
    ExpectReadsBackEqual(Holder<std::vector<Leaf>>{{{.Id = 1}, {.Name = "b"}}});

    // The small integers are varints, as the int32 that they widen to.
    EXPECT_EQ(serializer.SerializeObject(Holder<std::uint16_t>{500}), Hex("18 F4 03"));
    EXPECT_EQ(serializer.SerializeObject(Holder<Switch>{Switch::On}), Hex("18 01"));
    EXPECT_EQ(serializer.SerializeObject(Holder<Switch>{Switch::Off}), Bytes());
}

TEST_F(ByteSerializerTest, AShapeThatTheFormatCannotCarryIsRefusedWhenItIsRegistered) {
    const auto noForm = [](const std::string& type) {
        return "A Holder cannot be written and read back whole: the byte format has no form for its field Held, of "
               "type " +
               type;
    };
    const auto outside = [](const std::string& number) {
        return "A Holder cannot be written and read back whole: its field Held has field number " + number +
               ", outside 1 to 268435455";
    };
    // Close relatives of these shapes are admitted: unsigned integers of 8 and 16 bits pass while
    // signed ones do not, an optional vector may be a field but not a list item, and a fixed array
    // is refused although a list of integers that can grow is not. Selfish shows that the check
    // follows pointers into the types that a field holds.
    const std::tuple<std::function<void()>, const TypeInfo*, std::string> shapes[] = {
        {ByteSerializer::Register<Holder<std::int8_t>>, &TypeOf<Holder<std::int8_t>>(), noForm("SByte")},
        {ByteSerializer::Register<Holder<std::int16_t>>, &TypeOf<Holder<std::int16_t>>(), noForm("Int16")},
        {ByteSerializer::Register<Holder<Small>>, &TypeOf<Holder<Small>>(), noForm("enumeration of Int16")},
        {ByteSerializer::Register<Holder<XJson::Decimal>>, &TypeOf<Holder<XJson::Decimal>>(), noForm("Decimal")},
        {ByteSerializer::Register<Holder<std::vector<std::optional<Vector3>>>>,
         &TypeOf<Holder<std::vector<std::optional<Vector3>>>>(), noForm("List<Nullable<Vector3>>")},
        {ByteSerializer::Register<Holder<BufferedList<int>>>, &TypeOf<Holder<BufferedList<int>>>(), noForm("record")},
        {ByteSerializer::Register<Holder<std::array<int, 3>>>, &TypeOf<Holder<std::array<int, 3>>>(),
         noForm("List<Int32>")},
        {ByteSerializer::Register<Holder<int, 1 << 28>>, &TypeOf<Holder<int, 1 << 28>>(), outside("268435456")},
        {ByteSerializer::Register<Holder<int, -3>>, &TypeOf<Holder<int, -3>>(), outside("-3")},
        {ByteSerializer::Register<Holder<std::shared_ptr<Selfish>>>, &TypeOf<Holder<std::shared_ptr<Selfish>>>(),
         "A Selfish cannot be written and read back whole: it includes itself"},
        {ByteSerializer::Register<Stall>, &TypeOf<Stall>(),
         "A Stall cannot be written and read back whole: the byte format has no form for its field Made, of type "
         "Maker"},
        {ByteSerializer::Register<Maker>, &TypeOf<Maker>(),
         "A Maker cannot be written and read back whole: the byte format has no form for it"},
    };
    for (const auto& [registration, type, message] : shapes) {
        EXPECT_THAT(registration, testing::ThrowsMessage<std::logic_error>(testing::StrEq(message)));
        EXPECT_FALSE(ByteSerializer::CanSerialize(*type)) << message;
    }
}

TEST_F(ByteSerializerTest, AWriteThatIsRefusedLeavesNothingInTheWriter) {
    Tree chain;
    // 400 levels are far past the 128 allowed, so the write fails with many records already begun,
    // and the unknown Square fails inside a holder already begun. WireFormat is one writer behind
    // static functions, so leftover bytes would be seen by whoever uses it next.
    for (int i = 0; i < 400; ++i) {
        chain = Tree{.Graft = std::make_shared<Tree>(std::move(chain))};
    }
    Shape holder;
    holder.Id = 1;
    holder.Next = std::make_shared<Square>();

    EXPECT_THROW(serializer.SerializeObject(chain), ByteReadError);
    EXPECT_TRUE(WireFormat::Written().empty());
    EXPECT_THROW(serializer.SerializeObject(holder), std::invalid_argument);
    EXPECT_TRUE(WireFormat::Written().empty());
}

TEST_F(ByteSerializerTest, ACopyOfARecordOfDefaultsIsANewOneOfItsType) {
    const Tree tree;
    // The tree writes no bytes, and no bytes read as null, so DeepClone cannot simply hand on what
    // the reader returns.
    const std::shared_ptr<Tree> copy = serializer.DeepClone(tree);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(ToJson(*copy), ToJson(tree));
    EXPECT_EQ(*serializer.DeepClone(Quaternion(0, 0, 0, 0)), Quaternion(0, 0, 0, 0));

    const Shape shape;
    const Circle circle;
    // A Circle at its defaults is passed as a Shape here and must still be copied as a Circle.
    for (const Shape* original : {&shape, static_cast<const Shape*>(&circle)}) {
        const std::shared_ptr<Shape> clone = serializer.DeepClone(*original);
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(typeid(*clone), typeid(*original));
    }
}

TEST_F(ByteSerializerTest, ARecordOfAnUnknownTypeIsNotWritten) {
    const Square square;
    const Shape& shape = square;
    // At the top, an unregistered type gives no bytes, a null copy and false from Save.
    EXPECT_EQ(serializer.SerializeObject(shape), Bytes());
    EXPECT_EQ(serializer.DeepClone(shape), nullptr);
    EXPECT_FALSE(serializer.Save(RecordTypeOf<Shape>(), &shape, "/dev/null"));

    Shape holder;
    // Inside another record the same type is an exception, since leaving it out would silently
    // lose part of the holder. The message names Square by its real type, although
    // Square::TypeName is the "Shape" that it inherits.
    holder.Next = std::make_shared<Square>();
    try {
        serializer.SerializeObject(holder);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unexpected Type: Parent: Shape, Child: Square");
    }
}

} // namespace
} // namespace Zeph::Samples
