#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CurrencyData;
class Label;

/// Shows one stash, and counts up or down when it changes.
class UICurrencyStashText : public Component {
public:
    std::shared_ptr<CurrencyData> data;
    Ref<Label> text;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStashChanged();
    void Show(int quantity);
    Routine Count(int from, int to);

    int _lastTarget = 0;
};

}  // namespace vantrel
