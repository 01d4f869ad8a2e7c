#pragma once

#include "framework/storage/ByteView.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Zeph {

/// How a field's value is laid out. Files hold only `Variant`, `Length` and `Fixed32`.
enum class WireType {
    None = -1,
    Variant = 0,
    Fixed64 = 1,
    Length = 2,
    StartGroup = 3,
    EndGroup = 4,
    Fixed32 = 5,
    SignedVariant = 8,
};

/// The reader's token for an open block.
struct MemoryOffset {
    /// The block end that was in force before this block was entered.
    int value = 0;
    /// The size of the block's content.
    int length = 0;
};

/// Bytes that are not a well-formed stream.
class ByteReadError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The tagged binary format of the data files. An object is a bare run of fields. A field is a header, the varint
/// of `number << 3 | wire type`, and then a varint, four little-endian bytes, or a length and that many bytes.
///
/// There is one write buffer and one read position for the whole process, so one stream is in work at a time.
class WireFormat {
public:
    static constexpr int Variant16Size = 3;
    static constexpr int Variant32Size = 5;
    static constexpr int Variant64Size = 10;
    static constexpr int Int32Size = 4;

    // A header is the field number shifted past the three bits of the wire type, and is a positive int32.
    static constexpr int WireTypeBits = 3;
    static constexpr int WireTypeMask = (1 << WireTypeBits) - 1;
    static constexpr std::uint64_t LargestHeader = INT32_MAX;
    static constexpr int LargestFieldNumber = INT32_MAX >> WireTypeBits;

    static void InitializeWrite() { WriteOffset = 0; }
    static void WriteToken(int fieldNumber, WireType wireType);
    /// For a caller that has worked out the header beforehand.
    static void WriteToken(int fieldNumber, WireType wireType, int combined);
    static void WriteInt32Variant(std::int32_t value) { WriteInt64Variant(value); }
    static void WriteUInt32Variant(std::uint32_t value) { WriteInt32Variant(static_cast<std::int32_t>(value)); }
    static void WriteUInt16Variant(std::uint16_t value) { WriteInt32Variant(value); }
    static void WriteInt64Variant(std::int64_t value) { WriteUInt64Variant(static_cast<std::uint64_t>(value)); }
    static void WriteUInt64Variant(std::uint64_t value);
    static void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    static void WriteFloat(float value);
    static void WriteInt(std::int32_t value);
    static void WriteByte(std::uint8_t value);
    static void WriteString(std::optional<std::string_view> text);

    /// Opens a block by reserving one byte for its length, and returns that byte's position.
    static int GetOffset();

    /// Closes the block, moving its content if the length needs more than the one byte.
    static void EndOffset(int writeOffset) { EndOffset(writeOffset, WriteOffset - writeOffset - 1); }
    static void EndOffset(int writeOffset, int length);

    /// Makes room for that many more bytes.
    static void EnsureSize(int offset);

    /// What has been written. It is valid until the next write.
    static ByteView Written();
    static std::vector<std::uint8_t> ToArray();

    // No read leaves `data`: where one would have to, it throws `ByteReadError`.
    static void InitializeRead();

    /// The next field's number; 0 at the end of the data or the block, and -1 for a zero header.
    static int ReadToken(ByteView data);

    /// Skips the value of the field whose header was read last.
    static void ReadSkip(ByteView data);

    static MemoryOffset ReadStartSubItem(ByteView data);
    static void ReadEndSubItem(MemoryOffset token);

    /// The number of elements of a list, which cannot be more than there are bytes left in its block.
    static int ReadCount(ByteView data);

    static std::int32_t ReadInt32Variant(ByteView data);
    static std::uint32_t ReadUInt32Variant(ByteView data) { return static_cast<std::uint32_t>(ReadInt32Variant(data)); }
    static std::uint16_t ReadUInt16Variant(ByteView data) { return static_cast<std::uint16_t>(ReadInt32Variant(data)); }
    static std::int64_t ReadInt64Variant(ByteView data) { return static_cast<std::int64_t>(ReadUInt64Variant(data)); }
    static std::uint64_t ReadUInt64Variant(ByteView data);
    static bool ReadBool(ByteView data) { return ReadInt32Variant(data) == 1; }
    static float ReadFloat(ByteView data);

    /// With fewer than four bytes left, gives -1 and consumes nothing.
    static std::int32_t ReadInt(ByteView data);
    static std::uint8_t ReadByte(ByteView data);
    static std::optional<std::string> ReadString(ByteView data);

    /// These return the number of bytes consumed.
    static int TryReadInt32Variant(ByteView data, std::int32_t& value);
    static int TryReadUInt64Variant(ByteView data, std::uint64_t& value);

    /// Decodes the varint at `at` as the readers do, but moves no read position and throws nothing. Gives the number
    /// of bytes that it takes, or 0 when it does not end before `end`.
    static int PeekVariant(ByteView data, std::size_t at, std::size_t end, std::uint64_t& value);

    /// The write buffer. It doubles as needed and never shrinks.
    static std::vector<std::uint8_t>& Buffer();

    static inline int WriteOffset = 0;
    static inline int ReadOffset = 0;
    static inline int BlockEnd = INT32_MAX;
    static inline WireType CurrentWireType = WireType::Variant;

private:
    static int RequireAvailable(ByteView data, int count);
};

} // namespace Zeph
