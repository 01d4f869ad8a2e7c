#pragma once

#include "engine/platform/Services.h"
#include "engine/tasks/Task.h"

namespace Engine {

/// The engine's own online services, which the other services may build on.
class ICloudServices {
public:
    virtual ~ICloudServices() = default;
    virtual Task<> InitializeAsync() = 0;
};

namespace CloudServices {

inline Task<> InitializeAsync() {
    return Services::Get<ICloudServices>().InitializeAsync();
}

} // namespace CloudServices
} // namespace Engine
