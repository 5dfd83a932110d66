#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class FinishLane;
class SoundSource;

/// Notes when each car finishes, and when the mission is over hides the other scenes and shows the finish set.
class FinishRaceListener : public Component {
public:
    struct FinishTime {
        Ref<CarPhysics> car;
        float time = 0;  ///< Game time.
    };

    /// Each car's first finish, in order.
    static inline std::vector<FinishTime> carPlayerFinishTimes;

    Ref<Node> root;
    Ref<Node> rootPivot;  ///< Put where the player has crossed the line.
    /// With a finish line and without one. They play when they are enabled.
    Ref<SoundSource> finishRaceLong, finishRaceShort;

    static std::optional<float> GetFinishTime(const CarPhysics& car);

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override { carPlayerFinishTimes.clear(); }

    void OnCarCrossedFinishLane(CarPhysics& car, FinishLane& lane);
    Routine TakeOver();
    void PlaceSet(Vec3 carPosition);
    void HideOtherScenes() const;

    Ref<FinishLane> _finishLane;
};

}  // namespace vantrel
