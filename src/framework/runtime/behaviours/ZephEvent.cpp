/*
 * Renders an event as one line of text, with its parameters in their stored order.
 */
#include "framework/runtime/behaviours/ZephEvent.h"

#include "engine/base/Format.h"

namespace Zeph {
namespace {

std::string NameOf(const Ref<ZephBehaviour>& behaviour) {
    return behaviour ? behaviour->Name() : " ";
}

} // namespace

std::string ZephEvent::ToString() const {
    std::string parameters;
    for (const ZephEventParam& parameter : Parameters) {
        // A parameter's text has at least its brackets, so an empty string here means that none
        // came before.
        if (!parameters.empty()) parameters += ", ";
        parameters += parameter.ToString();
    }
    return Format("SenderMethod: {0} | Sender: {1} | Receiver: {2} | ReceiverMethod: {3} | Parameters: {4}",
                  SenderMethod, NameOf(Sender), NameOf(Receiver), ReceiverMethod, parameters);
}

} // namespace Zeph
