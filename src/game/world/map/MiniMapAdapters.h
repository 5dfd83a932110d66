#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class ImageBox;
class MiniMap;
class Template;
class Widget;

/// Has the `MiniMap` beside it show the stage, ride on the player's car and look where the game camera looks.
class MiniMapAutoPlayer : public Component {
public:
    std::shared_ptr<Template> playerItemPrefab;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void ShowStage();
    /// They go with the car that they ride on, so a new car needs new ones.
    void MakeRiders();

    Ref<Node> _target, _playerItem;
};

/// Turns the icon of the entity beside it to the node's heading.
class MiniMapEntityPlayer : public Component {
public:
    const Ref<MiniMap>& MiniMapOwner();

private:
    void OnLateFrame() override;

    Ref<MiniMap> _miniMap;
};

/// Fades the image beside it towards the rim of its round parent.
class MiniMapIconTransparency : public Component {
    void OnStart() override;
    void OnFrame() override;

    Ref<Widget> _parent;
    Ref<ImageBox> _image;
};

/// Fades an opponent's icon out once its car has finished.
class MiniMapRacerItem : public Component {
    void OnEnable() override;
    void OnStart() override;
    Routine FadeOut();

    Ref<CarPhysics> _car;
    bool _hasFinished = false;
};

}  // namespace vantrel
