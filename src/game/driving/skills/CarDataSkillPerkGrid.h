#pragma once

#include "engine/data/Object.h"

namespace vantrel {

/// The skill perks on offer for one car.
class CarDataSkillPerkGrid : public Asset {
public:
    static constexpr int NUM_ROWS = 4;
    static constexpr int NUM_COLUMS = 4;

    /// The number under which a cell is saved; -1 outside the grid.
    static int GetPerkIndex(int row, int column);
};

}  // namespace vantrel
