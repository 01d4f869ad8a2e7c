#pragma once

#include "framework/runtime/behaviours/ZephBehaviour.h"
#include "framework/runtime/behaviours/ZephEventParam.h"

namespace Zeph {

/// Says which method of which behaviour answers a method of another.
struct ZephEvent {
    std::string ToString() const;

    std::string SenderMethod;
    Ref<ZephBehaviour> Sender;
    Ref<ZephBehaviour> Receiver;
    std::string ReceiverMethod;
    std::vector<ZephEventParam> Parameters;
};

namespace ZephEventHandler {

/// Events are only recorded; invoking one has no effect.
inline void Invoke(const ZephEvent&) {}

} // namespace ZephEventHandler
} // namespace Zeph
