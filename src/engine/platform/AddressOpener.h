#pragma once

#include <string>

namespace Engine {

/// Takes the player to a web or store page.
class IAddressOpener {
public:
    virtual ~IAddressOpener() = default;
    virtual void Open(const std::string& address) = 0;
};

/// Hands the address, whole, to the program that the desktop has for it. No shell is involved.
class SystemAddressOpener final : public IAddressOpener {
public:
    void Open(const std::string& address) override;
};

/// Opens it through the provided IAddressOpener. An empty address opens nothing.
void OpenAddress(const std::string& address);

} // namespace Engine
