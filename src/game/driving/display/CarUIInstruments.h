#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class ImageBox;
class Label;
class Slider;

/// The player's speed in three digits, with the leading zeros faint.
class CarUISpeed : public Component {
public:
    Ref<Label> textSpeed, textUnits;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

class CarUIGear : public Component {
public:
    Ref<Label> textGear;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

/// The rev counter: a bar that changes colour towards the limiter.
class CarUIRPM : public Component {
public:
    Ref<ImageBox> image;
    Ref<Slider> slider;                   ///< Optional.
    float lowRPM = 0.5f, midRPM = 0.75f;  ///< Shares of the limit.
    Color lowRPMColor{0, 1, 0, 1}, midRPMColor{1, 0.92156863f, 0.015686275f, 1}, highRPMColor{1, 0, 0, 1};

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;
};

class CarUIOdometer : public Component {
public:
    Ref<Label> textDistance, textUnits;

    void Describe(Fields& fields) override;

private:
    void OnFrame() override;
};

}  // namespace vantrel
