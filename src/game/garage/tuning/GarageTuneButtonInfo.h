#pragma once

#include <string>

#include "engine/core/Strings.h"
#include "engine/text/Languages.h"
#include "game/garage/tuning/GarageTuneType.h"

namespace vantrel {

/// What a button of the tuning screen stands for.
struct GarageTuneButtonInfo {
    GarageTuneType customType = GarageTuneType::None;
    std::string ident;
    std::string extra;  ///< A level button's level; a menu button's own text.
    LocalizedText localizedHelp;

    /// 0 when `extra` is no whole number.
    int GetUpgradeLevel() const {
        const std::optional<int64_t> level = Strings::ParseInteger(extra);
        return level && *level >= INT32_MIN && *level <= INT32_MAX ? static_cast<int>(*level) : 0;
    }
    void SetUpgradeLevel(int level) { extra = std::to_string(level); }
};

}  // namespace vantrel
