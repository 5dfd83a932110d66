#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The camera's controls give way to the coin reward.
class CarUICamera : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

/// The look-back button gives way to a mission's panel.
class CarUIRearView : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

}  // namespace vantrel
