/*
 * Routes the static message calls to the one registered component, whose label shows a single text
 * at a time. Each show call replaces the text and activates the label's node, and it stays up
 * until Hide.
 */
#include "game/missions/display/UIMissionMessage.h"

#include "engine/ui/Label.h"

namespace vantrel {

REGISTER_TYPE(UIMissionMessage);

void UIMissionMessage::ShowLocale(const LocalizedText& locale) {
    if (!_message) return;
    _message->text->SetKey(locale);
    _message->text->GetNode().SetActive(true);
}

void UIMissionMessage::ShowFailMessage() {
    // Checked here as well as in ShowLocale, because the argument already reads through
    // `_message`.
    if (_message) ShowLocale(_message->localeFail);
}

void UIMissionMessage::ShowFinishMessage() {
    if (_message) ShowLocale(_message->localeFinish);
}

void UIMissionMessage::ShowCheckpointMissedMessage(int remaining) {
    // The number goes on its own line under the localized text.
    if (_message) Show(Format::Text("{0}\n{1}", _message->localeCheckpointMissed.Get(), remaining));
}

void UIMissionMessage::ShowBackToRaceMessage(int remaining) {
    if (_message) Show(Format::Text("{0}\n{1}", _message->localeBackToRace.Get(), remaining));
}

void UIMissionMessage::Show(const std::string& message) {
    if (!_message) return;
    _message->text->SetText(message);
    _message->text->GetNode().SetActive(true);
}

void UIMissionMessage::Hide() {
    if (_message) _message->text->GetNode().SetActive(false);
}

void UIMissionMessage::Describe(Fields& fields) {
    fields("text", text, Required);
    fields("localeFail", localeFail, Required);
    fields("localeFinish", localeFinish, Required);
    fields("localeCheckpointMissed", localeCheckpointMissed, Required);
    fields("localeBackToRace", localeBackToRace, Required);
}

void UIMissionMessage::OnCreate() {
    // Set before Hide, which works through `_message`.
    _message = this;
    Hide();
}

void UIMissionMessage::OnDisable() {
    // Another component may have taken over since; its registration must survive this one's end.
    if (_message == this) _message = nullptr;
}

}  // namespace vantrel
