#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// The root of everything that outlives the scenes. A second one, from a scene that is loaded again, goes at once.
class Common : public Component {
public:
    static inline Ref<Common> instance;

private:
    int Order() const override { return -1000; }
    void OnCreate() override;
};

}  // namespace vantrel
