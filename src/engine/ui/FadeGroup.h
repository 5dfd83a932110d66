#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Fades everything on and below its node as one. What is faded out entirely is neither drawn nor touched.
class FadeGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;  ///< Otherwise the controls below it still stop a finger, but do nothing.
    bool takesTouches = true;  ///< Otherwise fingers go through.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantrel
