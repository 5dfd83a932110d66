#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class MissionData;
struct MissionConfig;

/// Carries the chosen mission from one scene to the next.
class MissionDataManager : public Component {
public:
    static inline Ref<MissionDataManager> instance;

    std::shared_ptr<MissionData> missionData;
    std::shared_ptr<MissionConfig> missionConfig;  ///< Of the present run.

    bool IsValidMissionData() const;
    /// For the way back to the garage.
    void Clear();

private:
    void OnCreate() override;
};

}  // namespace vantrel
