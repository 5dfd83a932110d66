#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Needs a renderer on the same node.
class DestroyOnBecameInvisible : public Component {
    void OnBecameInvisible() override { GetNode().Destroy(); }
};

/// Needs a renderer on the same node.
class HideOnBecameInvisible : public Component {
    void OnBecameInvisible() override { GetNode().SetActive(false); }
};

/// Shrinks its node from unit scale to nothing.
class ScaleDownAndDestroy : public Component {
public:
    float duration = 1;  ///< Seconds.

    void Describe(Fields& fields) override { fields("duration", duration); }

private:
    void OnEnable() override { Start(ScaleDown()); }
    Routine ScaleDown();
};

}  // namespace vantrel
