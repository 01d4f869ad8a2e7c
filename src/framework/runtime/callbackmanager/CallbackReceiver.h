#pragma once

#include "framework/runtime/callbackmanager/CallbackManager.h"

namespace Zeph {

/// A receiver that knows its tokens, so that a subclass writes only its ids, its tokens and its dispatch:
///
///     enum { MID_FADE, MID_FADE_END };
///     Token FadeToken{this};
///     void OnCallback(int methodID, float time) override;
///
/// Plain objects derive from this; behaviours derive from `CallbackBehaviour`.
class CallbackReceiver : public ICallbackReceiver {
public:
    /// A token field that `FreeTokens` cancels. Storing a new job in it leaves the earlier one running.
    class Token : public JobCancellationToken {
    public:
        // Appended, so that the fields are cancelled in the order of their declaration.
        explicit Token(CallbackReceiver* owner) {
            *owner->lastToken = this;
            owner->lastToken = &next;
        }
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;

        Token& operator=(const JobCancellationToken& job) {
            JobCancellationToken::operator=(job);
            return *this;
        }

    private:
        friend CallbackReceiver;
        Token* next = nullptr;
    };

    CallbackReceiver() = default;
    CallbackReceiver(const CallbackReceiver&) = delete;
    CallbackReceiver& operator=(const CallbackReceiver&) = delete;

    /// Cancels the job in every token field, in the order of their declaration.
    virtual void FreeTokens() {
        for (Token* token = tokens; token; token = token->next) {
            token->Cancel();
        }
    }

private:
    Token* tokens = nullptr;
    Token** lastToken = &tokens;
};

} // namespace Zeph
