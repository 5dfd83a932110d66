#pragma once

#include <string>
#include <vector>

#include "game/economy/currency/CurrencyValue.h"

namespace vantrel {

/// One daily mission as it was handed out.
struct DailyMissionConfig {
    std::string ident;
    CurrencyValue reward;
    std::vector<std::string> targets;  ///< One number for each of the mission's parameters, written with a point.

    void Describe(Fields& fields);

    /// True when there is exactly one target and it parses; `value` is 0 otherwise.
    bool GetTarget(int& value) const;
    bool GetTarget(float& value) const;
    /// The same for exactly two targets.
    bool GetTargets(int& first, int& second) const;
    bool GetTargets(float& first, float& second) const;
};

}  // namespace vantrel
