#pragma once

#include <string>

#include "engine/data/Object.h"
#include "game/missions/data/MissionConfig.h"

namespace vantrel {

class MissionData : public Asset {
public:
    std::string ident;  ///< Its key in `SaveMission`.
    MissionConfig config;

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
