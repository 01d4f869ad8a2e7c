/*
 * Encodes and decodes the primitive parts of the tagged format. Writes append to one growing
 * buffer at WriteOffset, and all varints are stored by StoreVariant; reads move ReadOffset through
 * the caller's bytes, with PeekVariant decoding the varints. Blocks nest on both sides: the writer
 * reserves a length byte and fills it in on closing, while the reader narrows BlockEnd on entry
 * and restores it from a token on leaving. Blocks must therefore be closed in the reverse of the
 * order in which they were opened.
 */
#include "framework/storage/byteserializer/WireFormat.h"

#include "engine/base/Utf8.h"
#include "framework/runtime/logging/ZephLogger.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Zeph {
namespace {

constexpr std::size_t InitialBufferSize = 1024;
constexpr int GroupBits = 7;
constexpr std::uint8_t GroupMask = 0x7F;
constexpr std::uint8_t MoreFollows = 0x80;
constexpr int NullLength = -1;

int VariantSize(std::uint32_t value) {
    // Setting the lowest bit makes 0 count as one bit wide, so it still takes a byte. 127 has 7
    // bits and takes one byte; 128 has 8 and takes two.
    return (std::bit_width(value | 1) + GroupBits - 1) / GroupBits;
}

/// Returns the number of bytes stored.
int StoreVariant(std::uint8_t* destination, std::uint64_t value) {
    // The lowest seven bits go first, and a set top bit says that another byte follows. 300 is
    // stored as 0xAC 0x02: its low seven bits are 0x2C, marked with 0x80, and 2 remains.
    int size = 0;
    for (; value > GroupMask; value >>= GroupBits) {
        destination[size++] = static_cast<std::uint8_t>(value | MoreFollows);
    }
    destination[size] = static_cast<std::uint8_t>(value);
    return size + 1;
}

} // namespace

std::vector<std::uint8_t>& WireFormat::Buffer() {
    // The vector's size is the room available; WriteOffset tells how much of it is content.
    static std::vector<std::uint8_t> buffer(InitialBufferSize);
    return buffer;
}

void WireFormat::EnsureSize(int offset) {
    const std::size_t needed = static_cast<std::size_t>(WriteOffset) + offset;
    // Growth may move the buffer, so an address into it must be taken after this call. The new
    // size is a power of two above what is needed: 1024 bytes needed gives 2048.
    if (needed >= Buffer().size()) Buffer().resize(std::bit_ceil(needed + 1));
}

ByteView WireFormat::Written() {
    return ByteView(Buffer()).first(WriteOffset);
}

std::vector<std::uint8_t> WireFormat::ToArray() {
    const ByteView written = Written();
    return {written.begin(), written.end()};
}

void WireFormat::WriteToken(int fieldNumber, WireType wireType) {
    // Field 1 with Length gives 1 << 3 | 2, which is 10. The mask keeps the type within its three
    // bits, so SignedVariant, 8, goes out as 0.
    WriteToken(fieldNumber, wireType, fieldNumber << WireTypeBits | (static_cast<int>(wireType) & WireTypeMask));
}

void WireFormat::WriteToken(int, WireType wireType, int combined) {
    CurrentWireType = wireType;
    WriteInt32Variant(combined);
}

void WireFormat::WriteUInt64Variant(std::uint64_t value) {
    // The size is known only once the value is stored, so room is made for the longest varint. A
    // negative int32 arrives sign-extended to 64 bits and takes all ten bytes.
    EnsureSize(Variant64Size);
    WriteOffset += StoreVariant(&Buffer()[WriteOffset], value);
}

void WireFormat::WriteFloat(float value) {
    // The bits are kept as they are: 1.0 is 0x3F800000 and is stored as 00 00 80 3F.
    WriteInt(std::bit_cast<std::int32_t>(value));
}

void WireFormat::WriteInt(std::int32_t value) {
    for (int i = 0; i < Int32Size; ++i) {
        WriteByte(static_cast<std::uint8_t>(value >> 8 * i));
    }
}

void WireFormat::WriteByte(std::uint8_t value) {
    EnsureSize(1);
    Buffer()[WriteOffset++] = value;
}

void WireFormat::WriteString(std::optional<std::string_view> text) {
    const int length = text ? static_cast<int>(text->size()) : NullLength;
    WriteInt32Variant(length);
    // An absent text ends here with length -1 and an empty one with length 0, which is how the
    // reader tells them apart.
    if (length <= 0) return;
    EnsureSize(length);
    std::memcpy(&Buffer()[WriteOffset], text->data(), text->size());
    WriteOffset += length;
}

int WireFormat::GetOffset() {
    // A position is returned and not a pointer, because writing the content may move the buffer.
    WriteByte(0);
    return WriteOffset - 1;
}

void WireFormat::EndOffset(int writeOffset, int length) {
    // The block must be the last thing in the buffer. Content of 127 bytes fits the reserved
    // length byte; 200 bytes need a two-byte length, so the content moves up by one and
    // WriteOffset follows. Outer blocks stay valid, as their length bytes lie before the moved
    // part.
    if (const int extra = VariantSize(length) - 1; extra > 0) {
        EnsureSize(extra);
        std::uint8_t* content = &Buffer()[writeOffset + 1];
        // Source and destination overlap, which memcpy does not allow.
        std::memmove(content + extra, content, length);
        WriteOffset += extra;
    }
    StoreVariant(&Buffer()[writeOffset], length);
}

void WireFormat::InitializeRead() {
    ReadOffset = 0;
    // Outside any block only the size of the data limits a read.
    BlockEnd = INT32_MAX;
}

int WireFormat::ReadToken(ByteView data) {
    // No field is shorter than two bytes.
    if (ReadOffset + 1 >= std::ssize(data) || ReadOffset >= BlockEnd) return 0;
    const std::int32_t header = ReadInt32Variant(data);
    if (header == 0) return -1;
    // ReadSkip depends on this, so an unknown field must be skipped before another header is read.
    // A header of 10 gives Length here and field 1 below.
    CurrentWireType = static_cast<WireType>(header & WireTypeMask);
    return header >> WireTypeBits;
}

void WireFormat::ReadSkip(ByteView data) {
    int size = 0;
    switch (CurrentWireType) {
    // Decoding the varint already moves past it, so the size stays 0.
    case WireType::Variant: ReadUInt64Variant(data); break;
    case WireType::Fixed64: size = 2 * Int32Size; break;
    case WireType::Length: size = ReadInt32Variant(data); break;
    case WireType::Fixed32: size = Int32Size; break;
    default: break;
    }
    // Even a size of 0 is checked: a varint that ran past the block's end leaves a negative number
    // of bytes, and this throws.
    ReadOffset += RequireAvailable(data, size);
}

MemoryOffset WireFormat::ReadStartSubItem(ByteView data) {
    const int length = ReadInt32Variant(data);
    if (length < 0) ZephLogger::LogError("Something not ok");
    // The length is checked against the enclosing block, whose end is saved before it is replaced.
    // At offset 20 in a block ending at 50, a length of 10 gives a token of 50 and 10, and
    // BlockEnd becomes 30.
    const MemoryOffset token{BlockEnd, RequireAvailable(data, length)};
    BlockEnd = ReadOffset + length;
    return token;
}

void WireFormat::ReadEndSubItem(MemoryOffset token) {
    // Varints are decoded up to the end of the data, not of the block, so an overrun can show up
    // only here.
    if (ReadOffset > BlockEnd) throw ByteReadError("Sub-message not read entirely");
    BlockEnd = token.value;
}

int WireFormat::ReadCount(ByteView data) {
    // A negative or oversized count throws before a caller can size a list by it.
    return RequireAvailable(data, ReadInt32Variant(data));
}

std::int32_t WireFormat::ReadInt32Variant(ByteView data) {
    std::int32_t value = 0;
    TryReadInt32Variant(data, value);
    return value;
}

std::uint64_t WireFormat::ReadUInt64Variant(ByteView data) {
    std::uint64_t value = 0;
    TryReadUInt64Variant(data, value);
    return value;
}

int WireFormat::TryReadInt32Variant(ByteView data, std::int32_t& value) {
    constexpr std::uint64_t SignExtension = 0xFFFFFFFF;

    std::uint64_t wide = 0;
    const int size = TryReadUInt64Variant(data, wide);
    const std::uint64_t upperHalf = wide >> 32;
    // Five bytes carry 35 bits, so the upper half must be 0. Anything longer must be a
    // sign-extended negative, whose tenth byte is exactly 1; the decoder drops that byte's other
    // bits, so the byte itself is checked. Thus -1 is nine bytes of 0xFF and then 0x01.
    const bool fits = size <= Variant32Size ? upperHalf == 0 : upperHalf == SignExtension && data[ReadOffset - 1] == 1;
    if (!fits) throw ByteReadError("A varint overflows 32 bits");
    value = static_cast<std::int32_t>(wide);
    return size;
}

int WireFormat::TryReadUInt64Variant(ByteView data, std::uint64_t& value) {
    const int size = PeekVariant(data, ReadOffset, data.size(), value);
    if (size == 0) {
        // As if it had read each byte that there was.
        ReadOffset = std::max(ReadOffset, static_cast<int>(data.size()));
        throw ByteReadError("End of File reached while trying to read byte!");
    }
    ReadOffset += size;
    return size;
}

int WireFormat::PeekVariant(ByteView data, std::size_t at, std::size_t end, std::uint64_t& value) {
    value = 0;
    end = std::min(end, data.size());
    // The tenth byte is the last whatever its top bit says, and adds only its lowest bit.
    for (int size = 0; size < Variant64Size && at < end;) {
        const std::uint8_t byte = data[at++];
        // Each byte adds seven bits above those before it: 0xAC 0x02 gives 0x2C, then 2 << 7,
        // together 300.
        value |= static_cast<std::uint64_t>(byte & GroupMask) << GroupBits * size++;
        if (!(byte & MoreFollows) || size == Variant64Size) return size;
    }
    return 0;
}

float WireFormat::ReadFloat(ByteView data) {
    // When ReadInt falls short and gives -1, those bits make a NaN.
    return std::bit_cast<float>(ReadInt(data));
}

std::int32_t WireFormat::ReadInt(ByteView data) {
    if (ReadOffset + Int32Size > std::ssize(data)) return -1;
    std::uint32_t bits = 0;
    for (int i = 0; i < Int32Size; ++i) {
        // The byte is widened to unsigned first, so that shifting it by 24 cannot run into a sign
        // bit.
        bits |= static_cast<std::uint32_t>(data[ReadOffset++]) << 8 * i;
    }
    return static_cast<std::int32_t>(bits);
}

std::uint8_t WireFormat::ReadByte(ByteView data) {
    if (ReadOffset >= std::ssize(data)) throw ByteReadError("End of File reached while trying to read byte!");
    return data[ReadOffset++];
}

std::optional<std::string> WireFormat::ReadString(ByteView data) {
    const int length = ReadInt32Variant(data);
    if (length == NullLength) return std::nullopt;
    // Any negative length other than -1 is refused here, before the bytes are viewed.
    const ByteView bytes = data.subspan(ReadOffset, RequireAvailable(data, length));
    // The position moves by the stored length, whatever length the sanitized text has.
    ReadOffset += length;
    return Engine::Utf8::Sanitize(AsText(bytes));
}

int WireFormat::RequireAvailable(ByteView data, int count) {
    // The nearer of the two ends counts, and the result is signed because ReadOffset may already
    // be past it. With 100 bytes of data, a block ending at 30 and an offset of 25, 5 bytes are
    // left and a count of 6 throws.
    const std::ptrdiff_t available = std::min<std::ptrdiff_t>(std::ssize(data), BlockEnd) - ReadOffset;
    if (count < 0 || count > available) {
        throw ByteReadError("A length of " + std::to_string(count) + " does not fit the bytes that are left");
    }
    return count;
}

} // namespace Zeph
