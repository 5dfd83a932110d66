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

/// Shows a spinner while the store handles a purchase.
class GarageLoading : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override { fields("root", root, Required); }

private:
    void OnEnable() override;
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
