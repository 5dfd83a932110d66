#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class Checkpoint;
class Label;
class UICarIcon;

/// At each gate, shows the time between the player and the car that passed it just before, or else just after.
class UIRaceTimeGap : public Component {
public:
    Ref<Node> root;
    Ref<UICarIcon> carIcon;
    Ref<Label> timeText;
    Color colorGapWinning, colorGapLosing;

    void Describe(Fields& fields) override;

    /// Seconds that the player is behind.
    void ShowGap(const CarPhysics& opponent, float gap);

private:
    struct CheckpointInfo {
        Ref<Checkpoint> gate;
        Ref<CarPhysics> lastCar;
        float lastTime = 0;
        bool isUsed = false;
    };

    void OnCreate() override { root->SetActive(false); }
    void OnEnable() override;

    void OnCarCrossedCheckpoint(CarPhysics& car, Checkpoint& gate);
    Routine HideLater();

    std::vector<CheckpointInfo> _checkpointInfos;
};

}  // namespace vantrel
