#pragma once

namespace Sylva::testclass {

/// Logs how a listener interface and the base of all listeners are related.
void Test();

} // namespace Sylva::testclass
