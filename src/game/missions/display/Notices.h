#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class Label;

/// Something that is announced for a moment. The animation of its `root` takes it off the screen again.
class Notice : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override { fields("root", root, Required); }

protected:
    /// From the beginning, even if it is showing.
    void Announce();

private:
    void OnCreate() override { root->SetActive(false); }
};

/// How many of a stage's pick-ups of one kind the player has found.
class UIItemFound : public Notice {
public:
    Ref<Label> text;
    LocalizedText localizedString;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void ShowCount(int found, int total);
};

class UINitroReadyMessage : public Notice {
public:
    Ref<Label> text;
    LocalizedText localizedStringNitroReady;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

/// A driving aid or the lights have been switched.
class UIDrivingAidActivationMessage : public Notice {
public:
    Ref<Label> text;
    LocalizedText localizedLightsOn, localizedLightsOff, localizedTCOn, localizedTCOff;
    LocalizedText localizedABSOn, localizedABSOff, localizedESPOn, localizedESPOff;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void ListenToSwitch(Event<bool>& changed, const LocalizedText& on, const LocalizedText& off);
};

/// An obstacle of a time attack has been hit.
class UITimeAttackPenalty : public Notice {
    void OnEnable() override;
};

}  // namespace vantrel
