#pragma once

#include "framework/storage/byteserializer/ByteSerializer.h"
#include "framework/storage/loader/Loader.h"

namespace Zeph {

/// A `Loader` whose data file, "Generated/NAME_bs", is in the byte format. T must be registered before it is read.
template <class T>
class ByteLoader : public Loader<T> {
public:
    static constexpr std::string_view LOADER_IDENTIFIER = "_bs";

    static ISerializer& Serializer() { return ByteSerializer::Instance(); }
};

} // namespace Zeph
