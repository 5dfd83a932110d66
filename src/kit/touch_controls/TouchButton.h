#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/pointer/PointerHandlers.h"
#include "kit/touch_controls/VirtualInput.h"

namespace vantrel {

class FadeGroup;

/// Pushes an axis or holds a key while a finger is on it. A thumb that strays keeps holding it, unless it slides onto
/// another axis's button with the same parent, which then takes over.
class TouchButton : public VirtualControl, public PressHandler {
public:
    std::optional<DriveAxis> axis;
    float amount = 1;
    Key key = Key::None;
    Ref<FadeGroup> highlight;  ///< Shown while it is held.

    void Describe(Fields& fields) override;

    void OnPointerDown(const PointerState& pointer) override;
    void OnPointerUp(const PointerState& pointer) override;

private:
    /// A finger that landed here.
    struct Grip {
        std::shared_ptr<const PointerState> pointer;
        Ref<TouchButton> holding;
        bool wasFed = false;  ///< Even the quickest tap counts for one frame.
        bool isLifted = false;
    };

    void OnFrame() override;
    void OnDisable() override;
    void Feed(ControlDemands& demands) override;
    Ref<TouchButton> NeighbourAt(Vec2 screenPoint) const;

    std::vector<Grip> _grips;
    int64_t _heldFrame = -1;
};

}  // namespace vantrel
