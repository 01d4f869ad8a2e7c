#pragma once

namespace Sylva {

void RegisterMenuComponents();

} // namespace Sylva
