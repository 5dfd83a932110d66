#pragma once

#include "game/save/economy/SaveDailyReward.h"

namespace vantrel {

class DailyRewardManager {
public:
    static int GetNumStreaksCompleted() { return SaveDailyReward::Load(ReadOnly)->numStreaksCompleted; }
};

}  // namespace vantrel
