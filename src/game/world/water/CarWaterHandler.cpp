/*
 * Listens to the one event that all deep waters share, and resets its car at the escape point
 * nearest to where the car is.
 */
#include "engine/physics/Collider.h"
#include "game/driving/CarPhysics.h"
#include "game/world/water/WaterMesh.h"

namespace vantrel {

/// Puts its car back on land when it has sunk.
class CarWaterHandler : public Component {
private:
    void OnStart() override { _car = GetNode().InParents<CarPhysics>(); }
    void OnEnable() override { Listen(WaterMeshDepth::onWaterDepthHit, &CarWaterHandler::OnWaterDepthHit); }

    void OnWaterDepthHit(WaterMeshDepth& water, Collider& collider) {
        // Colliders of other cars arrive here too. The null test comes first because a collider
        // outside any car also gives null, which would equal a missing `_car`.
        if (!_car || collider.GetNode().InParents<CarPhysics>() != _car) return;
        if (const Ref<Node> point = water.GetNearestScapePoint(_car->GetNode().Position())) {
            _car->Reset(point->Position(), point->Forward());
        }
    }

    Ref<CarPhysics> _car;
};

REGISTER_TYPE(CarWaterHandler);

}  // namespace vantrel
