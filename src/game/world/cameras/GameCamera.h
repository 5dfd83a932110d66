#pragma once

#include <array>
#include <optional>

#include "engine/scene/Component.h"

namespace vantrel {

class Camera;
class CameraBrain;
class CameraPostPro;
class CarPhysics;
class VehicleCameraController;

/// The one camera of a mission. It shows nothing until the mission is initialised. The controller and the brain move
/// this node; a shake moves the camera below it.
class GameCamera : public Component {
public:
    struct Lens {
        float fov = 60, nearClip = 0, farClip = 0;

        static Lens Create(const Camera& camera);
        void CopyToCamera(Camera& target) const;
    };

    static inline Ref<GameCamera> instance;

    Ref<VehicleCameraController> controller;
    Ref<CameraBrain> brain;
    Ref<Camera> camera;
    Ref<CameraPostPro> postProcess;

    void Describe(Fields& fields) override;

    /// Ends any shake, restores the lens and jumps in behind the car.
    void ResetController();
    /// `intensity` is 0 to 1. It replaces a shake that is running.
    void ShakeOnCollision(float intensity);
    void BackupCameraLens();
    void RestoreCameraLens();

    Vec3 previousPosition() const { return _previousPosition; }
    /// Its mean speed over the last ten frames, in m/s.
    float scrollMagnitude() const { return _scrollMagnitude; }

private:
    struct DistanceRecord {
        float elapsedTime = 1, distance = 0;
    };

    int Order() const override { return 300; }
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

    void OnMissionInitialized();
    void OnCarReset(CarPhysics& car);
    Routine Shake(float intensity);

    Vec3 _previousPosition;
    float _scrollMagnitude = 0;
    std::array<DistanceRecord, 10> _distances;
    size_t _distanceIndex = 0;
    std::optional<Lens> _lens;
    RoutineHandle _shake;
};

}  // namespace vantrel
