#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;

/// Makes a computer car blip its throttle on the start line.
class CarRevving : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void OnMissionIntroFinished();
    Routine BeginAfterAMoment();

    Ref<CarPhysics> _car;
    bool _isRevving = false;
    bool _isUpRev = true;
};

}  // namespace vantrel
