#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class FinishLane;
class StartLane;
class WaypointSystem;

/// The layouts of a stage that are there only while a time attack uses them.
class RoadNetworkDynamicRoadSetups : public Component {
public:
    struct Setup {
        struct Road {
            Ref<Node> obj;

            void Describe(Fields& fields);
        };

        std::string name;
        std::vector<Road> roads;
        Ref<WaypointSystem> waypointSystem;  ///< The layout's own road graph.

        void Describe(Fields& fields);

        bool ContainsRoad(const Node& road) const;
        void SetActive(bool active) const;
        /// These see only what is active.
        Ref<StartLane> FindStartLane() const;
        Ref<FinishLane> FindFinishLane() const;
    };

    std::vector<Setup> setups;

    void Describe(Fields& fields) override;

    /// Null when there is none.
    const Setup* GetSetupWithName(std::string_view name) const;
    bool IsRoadContainedInAnySetup(const Node& road) const;
};

}  // namespace vantrel
