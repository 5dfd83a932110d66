#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarModelSpoiler;

/// Raises a retractile spoiler when the mission's intro ends.
class CarRetractileSpoilerHandler : public Component {
private:
    void OnEnable() override;
    void OnMissionIntroFinished();

    Ref<CarModelSpoiler> _carSpoiler;
};

}  // namespace vantrel
