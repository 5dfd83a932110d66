#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Cuts off what its children draw outside its widget, or outside the shape of an `ImageBox` on the same node.
class Mask : public Component {
public:
    /// Convex and anticlockwise, in the node's own space, where a pixel is `pixelSize` across.
    std::vector<Vec2> Outline(float pixelSize) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantrel
