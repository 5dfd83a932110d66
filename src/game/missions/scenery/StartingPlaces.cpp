/*
 * Finds where cars line up, telling the grid of ordinary races from those owned by drag strips. A
 * strip closes itself on creation and must be opened for its finish lane and equipment to appear.
 */
#include "game/missions/scenery/StartingPlaces.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "game/road/track/FinishLane.h"

namespace vantrel {

REGISTER_TYPE(MissionSpawnPoint);
REGISTER_TYPE(MissionGrid);
REGISTER_TYPE(MissionDragstripSetup);

Ref<MissionGrid> MissionGrid::FindRaceGrid() {
    // Inactive strips are included, since a grid still belongs to its strip while the strip is
    // switched off and must not pass for a race grid.
    const auto strips = Scenes::FindAll<MissionDragstripSetup>(Inactive::Include);
    for (const Ref<MissionGrid>& grid : Scenes::FindAll<MissionGrid>()) {
        if (std::ranges::none_of(strips, [&](const auto& strip) { return strip->grid == grid; })) return grid;
    }
    return nullptr;
}

std::vector<MissionGrid::GridPosition> MissionGrid::GetGridPositions() const {
    std::vector<GridPosition> positions;
    for (const Ref<Node>& slot : GetNode().Children()) {
        // Sibling indices count from 0, so the first child gets order 1 and the third gets 3.
        positions.push_back({slot->Position(), slot->Forward(), slot->SiblingIndex() + 1});
    }
    return positions;
}

Ref<MissionDragstripSetup> MissionDragstripSetup::FindSetup(DragSize wanted) {
    for (const Ref<MissionDragstripSetup>& strip : Scenes::FindAll<MissionDragstripSetup>()) {
        if (strip->size == wanted) return strip;
    }
    return nullptr;
}

void MissionDragstripSetup::Describe(Fields& fields) {
    fields("size", size);
    fields("grid", grid, Required);
    fields("gridIntroRootTransform", gridIntroRootTransform, Required);
    fields("finishLane", finishLane, Required);
    fields("equipment", equipment);
}

void MissionDragstripSetup::SetOpen(bool isOpen) {
    finishLane->GetNode().SetActive(isOpen);
    // The equipment is optional, unlike the finish lane. The grid itself is not touched, so it can
    // be found either way.
    if (equipment) equipment->SetActive(isOpen);
}

}  // namespace vantrel
