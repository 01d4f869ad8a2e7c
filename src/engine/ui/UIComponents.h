#pragma once

namespace Engine {

void RegisterUIComponents();

} // namespace Engine
