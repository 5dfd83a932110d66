#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// When it is first enabled, merges the meshes that are shown at and below its node into children named "Combined
/// mesh", with one part for each material, and disables their renderers. Meshes stay apart from those on other layers
/// or with other shadow settings, and those with overrides or levels of detail are left alone.
class MeshCombiner : public Component {
private:
    void OnEnable() override;

    bool _hasCombined = false;
};

}  // namespace vantrel
