#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Shows its children one after another, each once the `TweenPlayer`s of the one before have finished.
class TweeningAutoSequenceChildren : public Component {
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    Routine ShowInTurn();
};

}  // namespace vantrel
