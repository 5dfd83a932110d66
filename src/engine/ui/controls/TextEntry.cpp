/*
 * Shows a box that edits a text from keystrokes and reports through a shared Typing, which the
 * caller keeps and polls. One box is open at a time, tracked in a static reference. Accepting,
 * cancelling, pausing and disabling all end in Finish, which sets the status and destroys the
 * node.
 */
#include "engine/ui/controls/TextEntry.h"

#include "engine/content/Assets.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"

namespace vantrel {

REGISTER_TYPE(TextEntry);

namespace {

constexpr float BLINK_SECONDS = 1;

}  // namespace

std::shared_ptr<const TextEntry::Typing> TextEntry::Open(std::string_view text, int characterLimit) {
    // Done before the reference is replaced, so that the earlier caller sees its typing end.
    if (_open) _open->Finish(Status::LostFocus);
    _open = Instantiate(Assets::Require<Template>("ui/theme/TextEntry.yaml")).Get<TextEntry>();
    if (characterLimit > 0) _open->_limit = characterLimit;
    // Follows the limit, so that the starting text is cut to it as well.
    _open->SetText(text);
    return _open->_typing;
}

void TextEntry::Describe(Fields& fields) {
    fields("label", label, Required);
    fields("caret", caret, Required);
    fields.Method("Accept", this, &TextEntry::Accept);
    fields.Method("Cancel", this, &TextEntry::Cancel);
}

void TextEntry::OnEnable() {
    Listen(Interface::onReadKeys, &TextEntry::ReadKeys);
}

void TextEntry::OnDisable() {
    Finish(Status::LostFocus);
}

void TextEntry::OnApplicationPause(bool isPaused) {
    if (isPaused) Finish(Status::LostFocus);
}

void TextEntry::ReadKeys() {
    for (const Keystroke& keystroke : Input::Keystrokes()) {
        // Keys are consumed even after the typing has ended, so those behind an Enter in the same
        // frame are neither typed nor left for others.
        Input::Consume(keystroke.key);
        if (_typing->status != Status::Open) continue;

        const std::string& text = _typing->text;
        switch (keystroke.key) {
            case Key::Enter: Accept(); break;
            case Key::Escape: Cancel(); break;
            // The length is unsigned, so max keeps 0 - 1 from wrapping on an empty text.
            case Key::Backspace: SetText(Strings::Cut(text, 0, std::max<size_t>(Strings::Length(text), 1) - 1)); break;
            default: SetText(text + keystroke.text); break;
        }
    }
    caret->SetAlpha(Wrap(Time::Unscaled(), BLINK_SECONDS) < BLINK_SECONDS * 0.6f ? 1 : 0);
}

void TextEntry::SetText(std::string_view text) {
    _typing->text = Strings::Cut(text, 0, _limit);
    label->SetText(_typing->text);
}

void TextEntry::Finish(Status status) {
    // The first status stands: the disabling that follows an accepted text cannot turn it into
    // LostFocus.
    if (_typing->status != Status::Open) return;
    _typing->status = status;
    GetNode().Destroy();
}

}  // namespace vantrel
