#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/missions/data/MissionType.h"

namespace vantrel {

class FinishLane;

/// Where free roam begins.
class MissionSpawnPoint : public Component {};

/// Its children are the places of the cars' noses, in order.
class MissionGrid : public Component {
public:
    struct GridPosition {
        Vec3 position;
        Vec3 forward;
        int order = 0;  ///< From 1.
    };

    /// The first of the loaded scenes that is not a drag strip's.
    static Ref<MissionGrid> FindRaceGrid();

    std::vector<GridPosition> GetGridPositions() const;
};

/// One drag strip of a stage.
class MissionDragstripSetup : public Component {
public:
    DragSize size = DragSize::Small;
    Ref<MissionGrid> grid;
    Ref<Node> gridIntroRootTransform;  ///< Where the intro is staged.
    Ref<FinishLane> finishLane;        ///< Off until a drag race uses it.
    Ref<Node> equipment;               ///< Whatever else would be in the way at other times.

    static Ref<MissionDragstripSetup> FindSetup(DragSize wanted);

    void Describe(Fields& fields) override;

    void SetOpen(bool isOpen);

private:
    void OnCreate() override { SetOpen(false); }
};

}  // namespace vantrel
