#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Keeps the game paused while the download dialog is open, unless something else already does.
class UIMissionDownloadRequest : public Component {
public:
    static inline Event<> onEnabled, onDisabled;

    Ref<Node> root;

    void Describe(Fields& fields) override { fields("root", root, Required); }

private:
    void OnEnable() override;
    void CustomAssetDownloadedDidShow();
    void CustomAssetDownloadedDidHide();
};

}  // namespace vantrel
