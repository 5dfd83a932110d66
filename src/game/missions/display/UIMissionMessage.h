#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class Label;

/// The one message in the middle of the screen. Without one, the static calls do nothing.
class UIMissionMessage : public Component {
public:
    Ref<Label> text;
    LocalizedText localeFail, localeFinish, localeCheckpointMissed, localeBackToRace;

    static void ShowLocale(const LocalizedText& locale);
    static void ShowFailMessage();
    static void ShowFinishMessage();
    /// `remaining` is the whole seconds until the car is put back on the route.
    static void ShowCheckpointMissedMessage(int remaining);
    static void ShowBackToRaceMessage(int remaining);
    static void Show(const std::string& message);
    static void Hide();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { _message = this; }
    void OnDisable() override;

    static inline Ref<UIMissionMessage> _message;
};

}  // namespace vantrel
