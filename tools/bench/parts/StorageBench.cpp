/*
 * Compares three ways of storing the same inventory: the byte serializer, the JSON mapper and the
 * engine's own JSON. Each form is a type with a static Write and Read, and the two benchmark
 * templates take any such type. The fields are described once for each type, and that description
 * serves all the forms.
 */
#include "engine/base/Json.h"
#include "framework/storage/byteserializer/ByteSerializer.h"
#include "framework/storage/xjson/JsonMapper.h"

#include <benchmark/benchmark.h>

namespace Zeph {
namespace {

struct Item {
    static void Describe(Fields<Item>& fields) {
        fields.Add("Id", &Item::Id).Tag(1).Add("Name", &Item::Name).Tag(2);
        fields.Add("Position", &Item::Position).Tag(3).Add("Links", &Item::Links).Tag(4);
    }

    // Sample fills an item by position, so the order of these members matters.
    int Id = 0;
    std::string Name;
    Vector3 Position;
    std::vector<int> Links;
};

struct Inventory {
    static void Describe(Fields<Inventory>& fields) { fields.Add("Items", &Inventory::Items).Tag(1); }

    std::vector<Item> Items;
};

Inventory Sample() {
    Inventory inventory;
    for (int i = 0; i < 1000; ++i) {
        // Item 2, for example, has the name "Level/Orb number 2", x = 0.74 and the links 2 and
        // 2000.
        inventory.Items.push_back({i, "Level/Orb number " + std::to_string(i), {i * 0.37f, 2.5f, 0}, {i, i * 1000}});
    }
    return inventory;
}

struct ByteForm {
    static auto Write(const Inventory& inventory) {
        // Registers the type only if the serializer does not know it yet, since Write is called
        // over and over. Read does not check, and relies on an earlier Write.
        if (!ByteSerializer::CanSerialize(TypeOf<Inventory>())) ByteSerializer::Register<Inventory>();
        return ByteSerializer::SerializeReturn(inventory);
    }
    static auto Read(ByteView bytes) { return ByteSerializer::Instance().DeserializeObject<Inventory>(bytes); }
};

struct MapperForm {
    static auto Write(const Inventory& inventory) { return XJson::JsonMapper::ToJson(inventory); }
    static auto Read(const std::string& text) { return XJson::JsonMapper::ToObject<Inventory>(text); }
};

struct EngineJsonForm {
    static auto Write(const Inventory& inventory) { return ToJson(inventory); }
    static auto Read(const std::string& text) { return FromJson<Inventory>(text); }
};

template <class Form>
void Writing(benchmark::State& state) {
    const Inventory inventory = Sample();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Form::Write(inventory));
    }
    // The size comes from one more, untimed write. Each form gives its own number of bytes, so the
    // times compare the forms more directly than the throughput does.
    state.SetBytesProcessed(state.iterations() * std::ssize(Form::Write(inventory)));
}

template <class Form>
void Reading(benchmark::State& state) {
    // Writing first provides the input and, for the byte form, also makes sure that the type is
    // registered before the first read.
    const auto stored = Form::Write(Sample());
    for (auto _ : state) {
        benchmark::DoNotOptimize(Form::Read(stored));
    }
    state.SetBytesProcessed(state.iterations() * std::ssize(stored));
}

BENCHMARK(Writing<ByteForm>);
BENCHMARK(Reading<ByteForm>);
BENCHMARK(Writing<MapperForm>);
BENCHMARK(Reading<MapperForm>);
BENCHMARK(Writing<EngineJsonForm>);
BENCHMARK(Reading<EngineJsonForm>);

} // namespace
} // namespace Zeph
