#pragma once

#include <string>

#include "engine/text/Languages.h"
#include "game/garage/tuning/GarageTuneType.h"

namespace vantrel {

/// What a button of the tuning screen stands for.
struct GarageTuneButtonInfo {
    GarageTuneType customType = GarageTuneType::None;
    std::string ident;
    std::string extra;
    LocalizedText localizedHelp;
};

}  // namespace vantrel
