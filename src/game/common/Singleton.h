#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// For `OnCreate`: the first component becomes `instance`, and a later one goes with its node before it can act.
template <class T>
bool BecomeInstance(Ref<T>& instance, T& candidate) {
    if (!instance) instance = candidate;
    if (instance == &candidate) return true;
    candidate.GetNode().SetActive(false);
    candidate.GetNode().Destroy();
    return false;
}

}  // namespace vantrel
