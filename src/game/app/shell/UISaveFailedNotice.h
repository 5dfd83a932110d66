#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Tells the player, once for each time that saving stops, that progress cannot be saved right now.
class UISaveFailedNotice : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override;
    void OnCloseButtonPressed();

private:
    void OnEnable() override;
};

}  // namespace vantrel
