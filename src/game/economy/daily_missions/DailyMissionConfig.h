#pragma once

#include <string>
#include <vector>

#include "game/economy/currency/CurrencyValue.h"

namespace vantrel {

/// One daily mission as it was handed out.
struct DailyMissionConfig {
    std::string ident;
    CurrencyValue reward;
    std::vector<std::string> targets;  ///< One number for each of the mission's parameters.

    void Describe(Fields& fields);
};

}  // namespace vantrel
