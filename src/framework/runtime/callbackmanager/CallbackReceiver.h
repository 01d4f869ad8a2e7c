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
        explicit Token(CallbackReceiver* owner) : next(owner->tokens) { owner->tokens = this; }
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;

        Token& operator=(const JobCancellationToken& job) {
            JobCancellationToken::operator=(job);
            return *this;
        }

    private:
        friend CallbackReceiver;
        Token* next;
    };

    CallbackReceiver() = default;
    CallbackReceiver(const CallbackReceiver&) = delete;
    CallbackReceiver& operator=(const CallbackReceiver&) = delete;

    /// Cancels the job in every token field.
    virtual void FreeTokens() {
        for (Token* token = tokens; token; token = token->next) {
            token->Cancel();
        }
    }

private:
    Token* tokens = nullptr;
};

} // namespace Zeph
