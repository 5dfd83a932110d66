#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Garage;
class Sound;

/// Presents a new car whenever it is enabled: along its side, across its tail, down its nose, and the whole of it.
class GarageCameraCarPurchase : public Component {
public:
    static inline Event<> onAnimationFinished;

    Ref<Garage> garage;
    std::shared_ptr<Sound> audioClipSmall, audioClipBig;  ///< For each shot, and for the end.
    // Metres. A length is how far the camera travels in that shot.
    float cameraDistance = 2;
    float cameraSideHeight = 1.7f, cameraSideLookAtHeight = 0.5f, cameraSideLength = 2;
    float cameraBackHeight = 1, cameraBackLookAtHeight = 0.5f, cameraBackLength = 2;
    float cameraFrontHeight = 1, cameraFrontLookAtHeight = 0.5f, cameraFrontLength = 1;
    Vec3 cameraFinalPosition{0, 1.5f, 0};
    Vec3 cameraFinalRotation;  ///< Euler angles.

    void Describe(Fields& fields) override;

private:
    struct Shot {
        Vec3 from, to, lookAt;
        float seconds;
    };

    void OnEnable() override;
    Routine Present();
    Routine Sweep(Shot shot);
};

}  // namespace vantrel
