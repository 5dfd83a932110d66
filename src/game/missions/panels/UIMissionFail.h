#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The ways out of a mission that the player has failed.
class UIMissionFail : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override;

    void OnBackToMainMenuButtonPressed();
    void OnBackToSandboxStageButtonPressed();
    void OnTryAgainButtonPressed();

private:
    void OnEnable() override;
};

}  // namespace vantrel
