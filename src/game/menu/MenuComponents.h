#pragma once

namespace Sylva {

/// Lets the menu's scene and templates name its components.
void RegisterMenuComponents();

} // namespace Sylva
