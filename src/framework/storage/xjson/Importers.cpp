/*
 * Fills a typed value from a JSON scalar that may be of another type. Assign visits the scalar,
 * copies it when the types are identical, and otherwise has Find pick a converter by the scalar's
 * variant index and the target type. Find searches two shared tables, custom before base, and then
 * the importers that the type carries as attributes. Register and ClearCustom change the custom
 * table alone, so the base conversions stay as first built.
 */
#include "framework/storage/xjson/Importers.h"

#include "engine/base/Format.h"
#include "framework/storage/xjson/JsonException.h"
#include "framework/storage/xjson/MapperNumbers.h"
#include "framework/utilities/text/DateTime.h"

#include <ctime>
#include <utility>

namespace Zeph::XJson {
namespace {

using Table = std::vector<Importer>;

template <class From, class To>
Importer Numeric() {
    // Only integer pairs are range checked: 300 for an 8-bit unsigned target throws
    // `std::overflow_error`, as does -1 for any unsigned one. Conversions that involve a floating
    // type are plain casts.
    return Importer::Of<From, To>([](From number) {
        if constexpr (std::is_integral_v<From> && std::is_integral_v<To>) {
            if (!std::in_range<To>(number)) throw std::overflow_error(Format("{0} is out of range", number));
        }
        return static_cast<To>(number);
    });
}

/// White space may stand around the number.
template <class Number>
Number Parse(const std::string& text) {
    if (const std::optional<Number> number = ParseNumber<Number>(text)) return *number;
    throw JsonException("'" + text + "' is not a number");
}

Decimal WholeDecimal(std::int64_t number) {
    return {number};
}

char OnlyCharacter(const std::string& text) {
    // The size is in bytes, so an empty text fails, and so does a character that UTF-8 writes in
    // two or more bytes.
    if (text.size() != 1) throw JsonException("'" + text + "' is not one character");
    return text.front();
}

DateTime ParseDate(const std::string& text) {
    for (const char* pattern : {"%Y-%m-%dT%T", "%Y-%m-%d %T", "%Y-%m-%d", "%m/%d/%Y %T", "%m/%d/%Y"}) {
        std::tm date{};
        const char* end = strptime(text.c_str(), pattern, &date);
        // A pattern counts only if it uses up the whole text, so a date followed by a zone or a
        // fraction fails them all. The fields are taken as UTC: "1970-01-02" gives 86400 seconds,
        // scaled to ticks and added to the epoch.
        if (end && *end == '\0') return {DateTime::UnixEpochTicks + timegm(&date) * TimeSpan::TicksPerSecond};
    }
    throw JsonException("'" + text + "' is not a date");
}

void RegisterBaseImporters(Table& table) {
    using std::int32_t, std::int64_t, std::uint32_t, std::uint64_t;
    table = {
        Numeric<int32_t, std::uint8_t>(),
        Numeric<int32_t, std::int8_t>(),
        Numeric<int32_t, std::int16_t>(),
        Numeric<int32_t, std::uint16_t>(),
        Numeric<int32_t, int64_t>(),
        Numeric<int32_t, uint32_t>(),
        Numeric<int32_t, uint64_t>(),
        Numeric<int32_t, float>(),
        Numeric<int32_t, double>(),
        Numeric<int64_t, uint32_t>(),
        Numeric<int64_t, uint64_t>(),
        Numeric<int64_t, double>(),
        Numeric<double, float>(),
        Importer::Of<double, Decimal>(Decimal::FromDouble),
        Importer::Of<int32_t, Decimal>(WholeDecimal),
        Importer::Of<int64_t, Decimal>(WholeDecimal),
        Importer::Of<std::string, char>(OnlyCharacter),
        Importer::Of<std::string, DateTime>(ParseDate),
        Importer::Of<std::string, double>(Parse<double>),
    };
}

// AddExtends registers these same entries again, which brings them back after ClearCustom and
// replaces custom importers for the same pairs. For flags only the text "1" is true; "true" gives
// false.
Table Extends() {
    return {
        Importer::Of<double, float>(JsonExtend::double2float),
        Importer::Of<std::string, std::int32_t>(Parse<std::int32_t>),
        Importer::Of<std::int32_t, std::string>([](std::int32_t number) { return std::to_string(number); }),
        Importer::Of<std::string, bool>([](const std::string& text) { return text == "1"; }),
        Importer::Of<std::string, float>(Parse<float>),
    };
}

struct Tables {
    Tables() { RegisterBaseImporters(base_importers_table); }

    Table base_importers_table;
    Table custom_importers_table = Extends();
};

bool Serves(const Importer& importer, std::size_t jsonKind, const TypeInfo& type) {
    // Types are compared by address, which relies on one TypeInfo object per type.
    return importer.JsonKind == jsonKind && &importer.Target() == &type;
}

// The result points into a table or into the type's attributes, so use it before anything calls
// Register or ClearCustom.
const Importer* Find(std::size_t jsonKind, const TypeInfo& type) {
    for (const Table* table : {&Lasting<Tables>().custom_importers_table, &Lasting<Tables>().base_importers_table}) {
        for (const Importer& importer : *table) {
            if (Serves(importer, jsonKind, type)) return &importer;
        }
    }
    for (const std::any& attribute : type.Attributes.Items) {
        const auto* own = std::any_cast<Importer>(&attribute);
        if (own && Serves(*own, jsonKind, type)) return own;
    }
    return nullptr;
}

struct Assignment {
    void operator()(std::monostate) const {
        throw JsonException(Format("Can't assign null to an instance of type {0}", Type.Name));
    }

    template <class Scalar>
    void operator()(const Scalar& scalar) const {
        // This test comes first, so an importer from a type to itself is never consulted.
        if (&Type == &TypeOf<Scalar>()) {
            *static_cast<Scalar*>(Value) = scalar;
        } else if (const Importer* importer = Find(Json.index(), Type)) {
            importer->Import(Json, Value);
        } else if (Type.Kind == TypeKind::Enum && !std::is_same_v<Scalar, std::string>) {
            // A numeric scalar is assigned again as the enum's element type into the same storage,
            // so the range check of that type applies. Strings are kept out and end in the
            // exception below.
            Importers::Assign(Json, Type.Element(), Value);
        } else {
            throw JsonException(
                Format("Can't assign value '{0}' (type {1}) to type {2}", scalar, TypeOf<Scalar>().Name, Type.Name));
        }
    }

    const JsonScalar& Json;
    const TypeInfo& Type;
    void* Value;
};

} // namespace

void Importers::Register(Importer importer) {
    Table& custom = Lasting<Tables>().custom_importers_table;
    // Find stops at its first match, so an older importer for the same pair would hide the new one
    // if it stayed.
    std::erase_if(custom, [&](const Importer& old) { return Serves(old, importer.JsonKind, importer.Target()); });
    custom.push_back(std::move(importer));
}

void Importers::ClearCustom() {
    Lasting<Tables>().custom_importers_table.clear();
}

void Importers::Assign(const JsonScalar& json, const TypeInfo& type, void* value) {
    std::visit(Assignment{json, type, value}, json);
}

void JsonExtend::AddExtends() {
    std::ranges::for_each(Extends(), Importers::Register);
}

float JsonExtend::double2float(double number) {
    return static_cast<float>(number);
}

} // namespace Zeph::XJson
