#pragma once

#include "engine/base/Ref.h"
#include "framework/Zeph.h"

#include <vector>

namespace Zeph {

/// Hears that the language or the build target has changed.
class ILanguageChanged : public virtual Referable {
public:
    virtual void OnLanguageChanged() = 0;
};

using LanguageListeners = std::vector<Ref<ILanguageChanged>>;

/// Takes a copy of the list, so that a listener may join or leave the real one meanwhile.
inline void TellLanguageChanged(LanguageListeners listeners) {
    for (const Ref<ILanguageChanged>& listener : listeners) {
        if (listener) listener->OnLanguageChanged();
    }
}

} // namespace Zeph
