#pragma once

#include "engine/core/Event.h"

namespace vantrel {

class UICurrencyRewardPanel {
public:
    static inline Event<> onShow, onHide;
};

}  // namespace vantrel
