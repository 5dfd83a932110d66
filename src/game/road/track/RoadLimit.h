#pragma once

#include <memory>
#include <vector>

#include "game/road/WaypointContainer.h"
#include "kit/boundary/BoundaryWall.h"

namespace vantrel {

class MissionData;

class RoadLimitBoundaryConfig : public Asset, public BoundaryWallSettings {
public:
    void Describe(Fields& fields) override { BoundaryWallSettings::Describe(fields); }
};

/// Walls beside parts of one race's route, which stand only during that race. It needs a `BoundaryWallBuilder` on its
/// node, and builds them when the race first needs them.
class RoadLimit : public Component {
public:
    /// One wall.
    struct Limit {
        int pointIndex = 0;  ///< Of the route's point at its middle. They are 4 m apart.
        float length = 20;   ///< Metres along the route.
        /// Metres to the left of the middle of the road.
        float startOffset = 0, midOffset = 0, endOffset = 0;

        void Describe(Fields& fields);
    };

    std::shared_ptr<MissionData> missionData;
    std::shared_ptr<RoadLimitBoundaryConfig> boundaryConfig;
    std::vector<Limit> limits;
    std::vector<Ref<BoundaryWall>> createdBoundaries;

    void Describe(Fields& fields) override;

    void EnableBoundaries(bool enable);

    /// Those of the race's route; none for another kind of mission, or where there is no way.
    void LoadPoints();
    int numPointsLoaded() const { return static_cast<int>(_points.size()); }
    /// The foot of the wall. Empty when it would have fewer than two points.
    std::vector<Vec3> GetPoints(const Limit& limit) const;
    void BuildBoundary();

private:
    void OnEnable() override;
    void OnMissionInitialized();

    /// The last point within `distance` metres, going forwards (1) or backwards (-1).
    int WalkFrom(int index, int way, float distance) const;

    WaypointContainer::Interpolations _points;
};

}  // namespace vantrel
