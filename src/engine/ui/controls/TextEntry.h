#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace vantrel {

class Graphic;
class Label;

/// The box that stands in for a phone's on-screen keyboard. It covers the screen until the player is done.
class TextEntry : public Component {
public:
    enum class Status { Open, Done, Cancelled, LostFocus };

    /// What is being typed. It outlives the box.
    struct Typing {
        std::string text;
        Status status = Status::Open;
    };

    Ref<Label> label;
    Ref<Graphic> caret;

    /// A `characterLimit` of 0 is none. A box that is already open loses the focus.
    static std::shared_ptr<const Typing> Open(std::string_view text, int characterLimit = 0);

    void Describe(Fields& fields) override;

    void Accept() { Finish(Status::Done); }
    void Cancel() { Finish(Status::Cancelled); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    void ReadKeys();
    void SetText(std::string_view text);
    void Finish(Status status);

    static inline Ref<TextEntry> _open;

    std::shared_ptr<Typing> _typing = std::make_shared<Typing>();
    size_t _limit = std::string::npos;
};

}  // namespace vantrel
