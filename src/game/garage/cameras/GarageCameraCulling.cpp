/*
 * Takes the car and shadow layers out of the camera's layer set as soon as the car changes, and
 * puts them back once the new model has settled. A finished load shows the car after a short wait,
 * unless a background blur is on. In that case the end of the blur shows it instead.
 */
#include "game/garage/cameras/GarageCameraCulling.h"

#include "engine/render/Camera.h"
#include "game/garage/Garage.h"
#include "game/garage/cameras/GarageCameraBackgroundBlur.h"

namespace vantrel {

REGISTER_TYPE(GarageCameraCulling);

void GarageCameraCulling::Describe(Fields& fields) {
    fields("carLayer", carLayer);
    fields("shadowLayer", shadowLayer);
}

void GarageCameraCulling::OnCreate() {
    _camera = Get<Camera>();
}

void GarageCameraCulling::OnEnable() {
    Listen(Garage::onCarChanged, &GarageCameraCulling::OnCarChanged);
    Listen(Garage::onCarModelLoadFinished, [this] {
        // Each finished load starts the wait anew: two loads 0.2 s apart show the car 0.5 s after
        // the first.
        _delayedShow.Stop();
        _delayedShow = Start(ShowOnceSettled());
    });
    Listen(GarageCameraBackgroundBlur::onBackgroundBlurEnabled, [this] { _backgroundBlurEnabled = true; });
    Listen(GarageCameraBackgroundBlur::onBackgroundBlurDisabled, [this] {
        _backgroundBlurEnabled = false;
        Start(ShowAfterBlur());
    });
}

void GarageCameraCulling::OnCarChanged() {
    // A show still pending from the previous car would otherwise reveal the next one half built.
    _delayedShow.Stop();
    ShowCar(false);
}

Routine GarageCameraCulling::ShowOnceSettled() {
    co_await RealSeconds(0.3f);
    // Read after the wait, so a blur that began meanwhile counts too.
    if (!_backgroundBlurEnabled) ShowCar(true);
}

Routine GarageCameraCulling::ShowAfterBlur() {
    // By then the camera has got back the layers that it had before its picture was frozen.
    co_await NextFrame();
    co_await NextFrame();
    ShowCar(true);
}

void GarageCameraCulling::ShowCar(bool isShown) {
    const LayerSet car = carLayer | shadowLayer;
    // Only these two sets of bits change; the camera's other layers stay as they are.
    _camera->layers = isShown ? _camera->layers | car : _camera->layers & ~car;
}

}  // namespace vantrel
