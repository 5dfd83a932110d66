#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class FadeGroup;

/// Keeps its `FadeGroup` clear until the intro is over or the mission starts.
class UIMissionStartFade : public Component {
public:
    Ref<FadeGroup> GetCanvasGroup() const;
    void DoFade();

private:
    void OnEnable() override;
};

/// Switches its node off when the mission ends.
class UIMissionDisableOnEvents : public Component {
public:
    bool disableOnFail = true, disableOnFinish = true;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

}  // namespace vantrel
