#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Stops the game when the player leaves it, until they tap.
class UITapToResume : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override;
    void OnButtonPressed();

private:
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;
    void Pause();
};

}  // namespace vantrel
