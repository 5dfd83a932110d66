#pragma once

#include "game/world/stages/StageData.h"

namespace vantrel {

class StageInventory : public Asset {
public:
    Entries<StageData> stages;

    static const StageInventory& instance();

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
