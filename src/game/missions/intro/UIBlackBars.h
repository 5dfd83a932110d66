#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Canvas;

/// The letterbox of the intros and the finish. It moves in real time. Without one, the static calls do nothing.
class UIBlackBars : public Component {
public:
    float animDuration = 1.5f;  ///< Seconds.
    Ref<Node> top, bottom;

    static void Show();
    static void Hide();
    static Ref<Canvas> GetCanvas();

    void Describe(Fields& fields) override;

    void ShowBars();
    void HideBars();

private:
    void OnCreate() override;
    void OnEnable() override { _bars = this; }
    void OnDisable() override;

    /// Between two shares of the bars' height. It replaces a slide that is running.
    void Slide(float from, float to);
    void SetBarsActive(bool isActive);
    Routine SwitchOffAfterSlide();

    static inline Ref<UIBlackBars> _bars;
};

/// Shows the bars while it is enabled.
class UIBlackBarsAuto : public Component {
    void OnEnable() override { UIBlackBars::Show(); }
    void OnDisable() override { UIBlackBars::Hide(); }
};

}  // namespace vantrel
