#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Toggle;

/// The two looks of a toggle.
class UISwitch : public Component {
public:
    Ref<Toggle> toggle;
    Ref<Node> onRoot, offRoot;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Refresh();
};

}  // namespace vantrel
