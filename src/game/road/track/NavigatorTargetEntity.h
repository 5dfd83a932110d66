#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class MiniMapEntity;
class Sound;

/// A place to be reached. It switches itself off when any car does.
class NavigatorTargetEntity : public Component {
public:
    static inline Event<CarPhysics&, NavigatorTargetEntity&> onCarCrossedNavigatorTargetEntity;

    Ref<MiniMapEntity> miniMapItem;
    std::shared_ptr<Sound> audioClip;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace vantrel
