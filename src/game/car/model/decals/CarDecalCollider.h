#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class BoxCollider;
class CarModelLoader;

/// Keeps a box around the body. It is switched off, so it stops nothing, but it can be asked where a ray meets it.
class CarDecalCollider : public Component {
public:
    const Ref<BoxCollider>& GetCollider() const { return _boxCollider; }
    void RefreshCollider();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<CarModelLoader> _loader;
    Ref<BoxCollider> _boxCollider;
};

}  // namespace vantrel
