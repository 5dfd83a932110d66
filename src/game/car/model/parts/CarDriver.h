#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Shows the driver while a mission is on: not in the garage, nor in the close-ups at the end of the finish.
class CarDriver : public Component {
public:
    Ref<Node> root;  ///< The figure: a child, so that this component goes on listening.

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace vantrel
