/*
 * Plays a short camera film around a newly presented car each time the component is enabled.
 * Present waits for the model, sizes the shots from its bodywork, and runs three sweeps one after
 * another, along the side, across the back and down the front. Each sweep opens with a sound and a
 * flash. The camera then jumps to its final pose and onAnimationFinished is raised.
 */
#include "game/garage/cameras/GarageCameraCarPurchase.h"

#include "engine/anim/Tween.h"
#include "engine/audio/Sound.h"
#include "engine/audio/SoundSource.h"
#include "game/app/sound/AudioManager.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/driving/CarPhysics.h"
#include "game/garage/Garage.h"
#include "game/missions/display/UIFlash.h"

namespace vantrel {

namespace {

/// Half of the way in a fifth of the time.
float RushThenGlide(float t) {
    // At t = 0.1 this gives 0.25, at 0.2 it gives 0.5 and at 0.6 it gives 0.75. Both branches meet
    // at 0.5, so the camera does not jump between them.
    return t < 0.2f ? t / 0.2f * 0.5f : (t - 0.2f) / 0.8f * 0.5f + 0.5f;
}

void Cut(const std::shared_ptr<Sound>& sound, float flashSeconds) {
    AudioManager::instance->oneShotSourceUI->PlayOnce(sound);
    UIFlash::Flash(Color::WHITE, flashSeconds);
}

}  // namespace

REGISTER_TYPE(GarageCameraCarPurchase);

void GarageCameraCarPurchase::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("audioClipSmall", audioClipSmall, Required);
    fields("audioClipBig", audioClipBig, Required);
    fields("cameraDistance", cameraDistance);
    fields("cameraSideHeight", cameraSideHeight);
    fields("cameraSideLookAtHeight", cameraSideLookAtHeight);
    fields("cameraSideLength", cameraSideLength);
    fields("cameraBackHeight", cameraBackHeight);
    fields("cameraBackLookAtHeight", cameraBackLookAtHeight);
    fields("cameraBackLength", cameraBackLength);
    fields("cameraFrontHeight", cameraFrontHeight);
    fields("cameraFrontLookAtHeight", cameraFrontLookAtHeight);
    fields("cameraFrontLength", cameraFrontLength);
    fields("cameraFinalPosition", cameraFinalPosition);
    fields("cameraFinalRotation", cameraFinalRotation);
}

void GarageCameraCarPurchase::OnEnable() {
    // Ends a presentation still running from an earlier enabling, so that two never move the
    // camera at once.
    StopRoutines();
    Start(Present());
}

Routine GarageCameraCarPurchase::Present() {
    // A car can be bought before it has been put together.
    co_await Until([this] { return static_cast<bool>(garage->BuiltModel()); });
    const Vec3 half = garage->BuiltModel()->bodywork->GetRenderersLocalBounds().HalfSize();
    // Distances count from the car's origin. With half sizes of 1 across and 2 along and a
    // cameraDistance of 3, beside is -5 and beyond is 5.
    const float width = 2 * half.x, beside = -(width + cameraDistance), beyond = half.z + cameraDistance;
    // Halved so that a sweep is centred on the car: a length of 4 runs from -2 to 2.
    const float side = cameraSideLength / 2, back = cameraBackLength / 2;

    co_await Sweep({{beside, cameraSideHeight, -side},
                    {beside, cameraSideHeight, side},
                    {width, cameraSideLookAtHeight, -side},
                    2.5f});
    co_await Sweep({{-back, cameraBackHeight, -beyond},
                    {back, cameraBackHeight, -beyond},
                    {-back, cameraBackLookAtHeight, half.z},
                    2});
    // This shot moves vertically, sinking by cameraFrontLength while it stays in front of the car.
    co_await Sweep({{0, cameraFrontHeight, beyond},
                    {0, cameraFrontHeight - cameraFrontLength, beyond},
                    {0, cameraFrontLookAtHeight, half.z},
                    2});

    // The flash goes off just before the jump to the final pose, as it does at the start of each
    // sweep.
    Cut(audioClipBig, 0.5f);
    GetNode().SetPose(cameraFinalPosition, FromEuler(cameraFinalRotation));
    onAnimationFinished();
}

Routine GarageCameraCarPurchase::Sweep(Shot shot) {
    const Node& car = garage->car()->GetNode();
    Cut(audioClipSmall, 0.7f);
    GetNode().SetPosition(car.PointToLocal(shot.from));
    // Comes after the position is set, since the direction depends on where the camera stands. The
    // aim is taken once, and the tween then moves only the position.
    GetNode().LookAt(car.PointToLocal(shot.lookAt));
    co_await Tween::MoveInWorld(GetNode(), car.PointToLocal(shot.to), shot.seconds).Eased(RushThenGlide).Done();
}

}  // namespace vantrel
