#pragma once

#include "engine/base/TypeInfo.h"

namespace Engine {

/// Calls visit with a number of a described type as its own C++ type. False when the type is no number.
template <class Visit>
bool VisitNumber(const TypeInfo& type, void* value, Visit&& visit) {
    switch (type.Kind) {
    case TypeKind::SignedByte: visit(*static_cast<std::int8_t*>(value)); return true;
    case TypeKind::Byte: visit(*static_cast<std::uint8_t*>(value)); return true;
    case TypeKind::Short: visit(*static_cast<std::int16_t*>(value)); return true;
    case TypeKind::UnsignedShort: visit(*static_cast<std::uint16_t*>(value)); return true;
    case TypeKind::Int: visit(*static_cast<std::int32_t*>(value)); return true;
    case TypeKind::UnsignedInt: visit(*static_cast<std::uint32_t*>(value)); return true;
    case TypeKind::Long: visit(*static_cast<std::int64_t*>(value)); return true;
    case TypeKind::UnsignedLong: visit(*static_cast<std::uint64_t*>(value)); return true;
    case TypeKind::Float: visit(*static_cast<float*>(value)); return true;
    case TypeKind::Double: visit(*static_cast<double*>(value)); return true;
    case TypeKind::Enum: return VisitNumber(type.Element(), value, visit);
    default: return false;
    }
}

} // namespace Engine
