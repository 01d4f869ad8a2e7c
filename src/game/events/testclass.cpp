/*
 * Logs three inheritance checks between a listener interface and its base, all settled at compile
 * time.
 */
#include "game/events/testclass.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "game/events/Listeners.h"

namespace Sylva::testclass {

void Test() {
    using Child = ITotalLifeChangedListener;
    using Parent = EventQueueInterface;

    // std::derived_from takes the derived type first, so the arguments run opposite to the label.
    Log::Info("child.IsAssignableFrom(parent):" + ToText(std::derived_from<Parent, Child>));
    Log::Info("parent.IsAssignableFrom(child):" + ToText(std::derived_from<Child, Parent>));
    Log::Info("parent.IsAssignableFrom(parent):" + ToText(std::derived_from<Parent, Parent>));
    // An interface extends others, but has no base class.
    Log::Info("child.BaseType:");
}

} // namespace Sylva::testclass
