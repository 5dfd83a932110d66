#pragma once

#include "engine/scene/Calls.h"
#include "engine/scene/Component.h"

namespace vantrel {

class AndroidBackButtonBinding;
class AndroidBackButtonInhibitor;

/// Offers the back key to the bindings, the newest first.
class AndroidBackButtonManager : public Component {
public:
    static inline Ref<AndroidBackButtonManager> instance;

    void AddAndroidBackButtonBinding(AndroidBackButtonBinding& binding);
    void RemoveAndroidBackButtonBinding(AndroidBackButtonBinding& binding);
    void AddAndroidBackButtonInhibitor(AndroidBackButtonInhibitor& inhibitor);
    void RemoveAndroidBackButtonInhibitor(AndroidBackButtonInhibitor& inhibitor);
    void DestroyAndClear();

private:
    int Order() const override { return -100; }
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Ref<AndroidBackButtonBinding>> _androidBackButtonBindings;
    std::vector<Ref<AndroidBackButtonInhibitor>> _androidBackButtonInhibitors;
    float _lastAndroidBackButtonTime = 0;  ///< Unscaled.
};

/// Takes the back key while it is enabled: it makes its calls, or else clicks the `Button` beside it.
class AndroidBackButtonBinding : public Component {
public:
    Calls targetEvent;
    bool enableBindingDelay = false;
    float bindingDelay = 0.1f;  ///< Seconds of game time.

    void Describe(Fields& fields) override;
    /// Whether it has dealt with the key.
    bool OnAndroidBackButtonClicked();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine Bind();
};

/// The back key does nothing while one of these is enabled.
class AndroidBackButtonInhibitor : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantrel
