#pragma once

#include <array>
#include <memory>

#include "engine/math/Shapes.h"
#include "engine/ui/Graphic.h"

namespace vantrel {

class CarPhysics;
class FadeGroup;
class Label;
class Mission;
class Template;

/// An opponent's place in the race. It flips over when that changes.
class UIOpponentInfoRacePosition : public Component {
public:
    struct Style {
        int sizeLabel = 120, sizeSuffixLabel = 120;
        ColorPair gradient;

        void Describe(Fields& fields);
    };

    Ref<Label> label;
    Ref<Node> root;
    std::array<Style, 4> styles;  ///< For the first three places, and for all others.

    static std::string GetSuffixWithPosition(int position);

    void Describe(Fields& fields) override;

    void Setup(CarPhysics& car, Mission& mission);
    void UpdateInfo();

private:
    void OnEnable() override;
    void OnLateFrame() override;
    void OnLanguageChanged();
    /// Writes the place last read into the label.
    void ShowPosition();

    /// The last one shown when the car has no result.
    int Position() const;
    Routine Flip();
    Routine Turn(float from, float to);

    Ref<CarPhysics> _car;
    Ref<Mission> _mission;
    int _lastRacePosition = -1;
    RoutineHandle _flip;
};

/// Floats over an opponent's car while that is ahead of the player's.
class UIOpponentInfo : public Component {
public:
    Ref<Node> root;
    Ref<FadeGroup> rootCanvasGroup;
    Ref<UIOpponentInfoRacePosition> racePosition;

    void Describe(Fields& fields) override;

    void Setup(CarPhysics& car, Mission& mission);

    /// Pixels of the screen that its lettering covers; empty while it is hidden.
    Rect Lettering();
    /// Its own rectangle, once it has started.
    Widget& Rectangle() const { return *_rectTransform; }
    /// Metres between its car and the player's.
    float DistanceToPlayer() const;
    void Move(Vec2 pixels);

private:
    /// After the camera has moved.
    int Order() const override { return 400; }
    void OnStart() override;
    void OnLateFrame() override;

    Ref<CarPhysics> _car;
    Ref<Widget> _rectTransform;
    Ref<Mission> _mission;
};

/// Gives each opponent of a race its label.
class UIOpponentInfoContainer : public Component {
public:
    std::shared_ptr<Template> infoPrefab;  ///< A `UIOpponentInfo`.
    Ref<Node> root;

    void Describe(Fields& fields) override;

private:
    /// After the labels have followed their cars.
    int Order() const override { return 410; }
    void OnEnable() override;
    void OnLateFrame() override;
    void OnMissionInitialized(Mission& mission);
    /// A pack of cars far ahead would pile their labels up, also over the sign of the next goal: the farther ones
    /// make way, aside or else above.
    void SpreadOverlappingLabels();

    bool _initialized = false;
};

}  // namespace vantrel
