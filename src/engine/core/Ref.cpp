/*
 * Holds the parts of Ref that need no template: counting down a lifeline's holders, throwing for
 * an empty reference and logging a caught exception.
 */
#include "engine/core/Ref.h"

#include "engine/core/Log.h"

namespace vantrel {

void Observable::Lifeline::Drop(Lifeline* lifeline) {
    if (--lifeline->holders == 0) delete lifeline;
}

void EmptyRefError::Throw() {
    throw EmptyRefError();
}

void LogCurrentException(const Observable* culprit) {
    const std::string place = culprit ? culprit->Path() + ": " : "";
    try {
        // Rethrows to learn the type, so a catch block must be active.
        throw;
    } catch (const std::exception& error) {
        Log::Error("{}{}", place, error.what());
    } catch (...) {
        Log::Error("{}unknown exception", place);
    }
}

}  // namespace vantrel
