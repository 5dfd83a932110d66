#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Label;

/// A count of things that wait for the player, hidden while there are none.
class UIBadgeIcon : public Component {
public:
    int numNotifications = 1;
    Ref<Node> root;
    Ref<Label> text;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

/// Turns its node in steps, whatever the time scale.
class LoadingSpinner : public Component {
public:
    int sides = 12;
    float duration = 1;  ///< Seconds a turn.

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

/// Counts down in the two largest units that matter.
class UIRemainingTimeText : public Component {
public:
    float targetTime = 0;  ///< The game time at which it reaches zero.
    Ref<Label> text;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

}  // namespace vantrel
