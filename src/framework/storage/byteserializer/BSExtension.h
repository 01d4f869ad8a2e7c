#pragma once

#include "framework/storage/ByteView.h"
#include "framework/storage/RecordType.h"

/// The writer and the reader of every record type: its tagged fields, in the order of its field list.
///
/// A number that is 0 and an empty `std::optional` or `std::shared_ptr` are left out; everything else is written.
/// Reading goes by the field number, skips unknown fields, and leaves absent ones as they are. Length-delimited bytes
/// never land in a member of another wire type: they are skipped, as a field of another version.
namespace Zeph::BSExtension {

/// Writes the record's fields at the current write position. A type that its base includes is written whole, as
/// the first base of its line, and so is a nested record of such a type. Records held deeper than a reader takes
/// them are refused with the reader's error.
void ToBSArray(const TypeInfo& type, const void* record);

/// Reads fields from the current read position into `record`, or into a new record if that is empty and there are any.
/// A type that its base includes reads both a stream of the whole record, as its first base, and one of its own
/// fields alone, and so does a nested record of such a type. Where a length-delimited member of the type's own has the
/// number of the block under which its root carries it whole, the block decides: fields that its level knows, or
/// none, read whole, and bytes that are no run of fields read as the member. Fields that the level does not know
/// could be either, and are refused.
AnyRecord FromBSArray(const TypeInfo& type, AnyRecord record, ByteView data);

/// Throws when records of the type, or of one that it holds or includes, could not be written and read back whole.
void CheckShape(const TypeInfo& type);

/// A record as its constructor makes it, but for a value type, whose components are all 0.
AnyRecord NewRecord(const TypeInfo& type);

/// A record as the type that it is at run time, so far as include tags tell it.
struct RuntimeType {
    /// Null when the record is of a type that no include tag names.
    const TypeInfo* Type;
    const void* Record;
};

/// The included type that a record of `type` is, or `type` itself; only include tags can tell another.
RuntimeType RuntimeTypeOf(const TypeInfo& type, const void* record);

/// The record of an included type as the base that includes it, at any remove.
AnyRecord AsBase(const TypeInfo& type, AnyRecord record, const TypeInfo& base);

} // namespace Zeph::BSExtension
