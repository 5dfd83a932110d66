#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Cuts off what its children draw outside its widget, or outside the shape of an `ImageBox` on the same node.
class Mask : public Component {
public:
    /// Convex and anticlockwise, in the node's own space.
    std::vector<Vec2> Outline() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantrel
