#pragma once

#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

class Label;
class RendererGroup;

/// The sign over the player's next goal. It faces the camera, keeps its size on screen and fades when it is near.
class DistanceMarker : public Component {
public:
    static inline Ref<DistanceMarker> instance;  ///< A mission shows one at a time.

    float scaleFactor = 1;  ///< At 1, a unit of the sign is half the screen's height.
    Ref<Label> textDistance;
    Ref<Label> textLabel;  ///< The mission writes one of the two texts below.
    Ref<RendererGroup> group;
    float distanceMinAlpha = 10, distanceMaxAlpha = 30;  ///< Metres from the camera.
    LocalizedText localizedStringCheckpoint, localizedStringFinish;

    void Describe(Fields& fields) override;

    /// Pixels of the screen that its two texts cover as the game camera sees them; empty while it is faded out.
    Rect Lettering() const;

private:
    void OnCreate() override { instance = *this; }
    void OnFrame() override;
};

}  // namespace vantrel
