#pragma once

#include "engine/scene/Template.h"

namespace vantrel {

/// What the missions take from a stage's scene, in that stage's style.
class StageCatalog : public Component {
public:
    std::shared_ptr<Template> barrierPrefab;  ///< It holds a `RoadBarrier`.

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
