#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Label;

/// Shows the player's stars against those that the items beyond it need.
class GarageLevelSeparator : public Component {
public:
    int requiredStars = 0;
    Ref<Label> levelText;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

/// Shows a spinner while the store handles a purchase. A store that does not answer in `timeout` seconds of real time
/// gets the game back: the spinner goes and `message` tells the player that an order that goes through later is
/// still delivered.
class GarageLoading : public Component {
public:
    Ref<Node> root;
    Ref<Node> message;
    float timeout = 30;

    void Describe(Fields& fields) override;
    void OnCloseMessageButtonPressed();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine GiveUp();
};

/// Shows its panel on test devices only.
class GarageTestDevicePanel : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override { fields("root", root, Required); }

private:
    void OnCreate() override;
};

}  // namespace vantrel
