#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace vantrel {

class Label;
class Template;

/// The stars of the chosen mission's stage, a row for each kind of mission and side mission that it holds, rebuilt
/// each time it is enabled. Empty while no mission is chosen.
class UIStageMissionsPanel : public Component {
public:
    Ref<Node> missionContainerRoot;
    std::shared_ptr<Template> rowPrefab;  ///< A `UIStageMissionRow`.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

/// The name of the chosen mission's stage, read each time it is enabled. Its icon is the scene's.
class UIStageHeader : public Component {
public:
    Ref<Label> text;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

}  // namespace vantrel
