/*
 * Starts an endless hover when enabled, and stops it when disabled so that it doesn't go on moving
 * the node.
 */
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Hovers at one pose.
class GarageCarSelectionCamera : public Component {
public:
    Ref<Node> selectionCamera;

    void Describe(Fields& fields) override { fields("selectionCamera", selectionCamera, Required); }

private:
    void OnEnable() override { Start(Hover()); }
    void OnDisable() override { StopRoutines(); }
    Routine Hover();
};

}  // namespace vantrel
