#include "game/driving/skills/CarDataSkillPerkGrid.h"

namespace vantrel {

REGISTER_TYPE(CarDataSkillPerkGrid);

int CarDataSkillPerkGrid::GetPerkIndex(int row, int column) {
    const bool isInside = row >= 0 && row < NUM_ROWS && column >= 0 && column < NUM_COLUMS;
    return isInside ? row * NUM_COLUMS + column : -1;
}

}  // namespace vantrel
