#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Places adverts and pop-ups between screens. It has none to place.
class PopUpManager : public Component {
public:
    static inline Ref<PopUpManager> instance;

    bool isWaitingForAdRequest() const { return false; }

private:
    void OnCreate() override;
};

}  // namespace vantrel
