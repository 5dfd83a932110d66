#pragma once

#include "engine/data/Object.h"
#include "game/common/Lists.h"

namespace vantrel {

class MissionData;
class SideMissionData;

class StageData : public Asset {
public:
    Entries<MissionData> missions;
    Entries<SideMissionData> sideMissions;

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
