#pragma once

#include "framework/storage/ByteView.h"
#include "framework/storage/RecordType.h"

/// The writer and the reader of every record type: its tagged fields, in the order of its field list.
///
/// A number that is 0 and an empty `std::optional` or `std::shared_ptr` are left out; everything else is written.
/// Reading skips unknown fields and leaves absent ones as they are.
namespace Zeph::BSExtension {

/// Writes the record's fields at the current write position.
void ToBSArray(const TypeInfo& type, const void* record);

/// Reads fields from the current read position into `record`, or into a new record if that is empty and there are any.
AnyRecord FromBSArray(const TypeInfo& type, AnyRecord record, ByteView data);

} // namespace Zeph::BSExtension
