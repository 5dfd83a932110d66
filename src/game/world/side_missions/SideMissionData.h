#pragma once

#include <string>

#include "engine/data/Object.h"
#include "game/world/side_missions/SideMissionType.h"

namespace vantrel {

class SideMissionData : public Asset {
public:
    std::string ident;  ///< Its key in `SaveSideMission`.
    SideMissionType type = SideMissionType::None;

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
