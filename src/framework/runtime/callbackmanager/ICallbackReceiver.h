#pragma once

#include "engine/base/Ref.h"
#include "framework/Zeph.h"

namespace Zeph {

/// The owner of callback jobs. Jobs hold it weakly: one that outlives it ends without a call.
class ICallbackReceiver : public virtual Referable {
public:
    /// `time` is a frame delta, a progress from 0 to 1, or 0, by the type of the job.
    virtual void OnCallback(int methodID, float time) = 0;

    /// False once the receiver has begun to go away.
    virtual bool AcceptsCallbacks() const { return true; }
};

} // namespace Zeph
