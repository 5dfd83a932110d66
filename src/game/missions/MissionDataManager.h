#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class MissionData;

/// Holds the chosen mission through scene changes.
class MissionDataManager : public Component {
public:
    static inline Ref<MissionDataManager> instance;

    std::shared_ptr<MissionData> missionData;

private:
    void OnCreate() override;
};

}  // namespace vantrel
