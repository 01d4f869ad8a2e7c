#pragma once

namespace Sylva::ByteSerializerRegistration {

/// Registers the game's own records.
void _RegisterAsSerializer();

/// Registers the framework's records and then the game's. No data file can be read before this.
void RegisterAll();

} // namespace Sylva::ByteSerializerRegistration
