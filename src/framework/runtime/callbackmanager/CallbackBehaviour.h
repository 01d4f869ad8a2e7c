#pragma once

#include "framework/runtime/behaviours/BaseBehaviour.h"
#include "framework/runtime/callbackmanager/CallbackReceiver.h"

namespace Zeph {

/// Makes a behaviour a receiver whose jobs end with it: disabling cancels its tokens, destroying silences the rest.
template <class Base = BaseBehaviour>
class CallbackBehaviour : public Base, public CallbackReceiver {
public:
    bool AcceptsCallbacks() const final { return !callbackDisabled; }

    // Sealed so that no subclass loses the clean-up by overriding them; it has the hooks below instead.
    void OnDisable() final { HandleDisable(); }
    void OnDestroy() final { HandleDestroy(); }

    void HandleDisable() override {
        Base::HandleDisable();
        FreeTokens();
        OnDisablePartial();
    }

    void HandleDestroy() override {
        callbackDisabled = true;
        OnDestroyPartial();
        OnDestroyEvent();
        Base::HandleDestroy();
    }

    virtual void OnDestroyEvent() {}

protected:
    /// The class's own work on being disabled; its tokens are already cancelled.
    virtual void OnDisablePartial() {}
    /// The class's own work on being destroyed.
    virtual void OnDestroyPartial() {}

    bool callbackDisabled = false;
};

} // namespace Zeph
