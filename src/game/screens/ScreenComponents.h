#pragma once

namespace Sylva {

void RegisterScreenComponents();

} // namespace Sylva
