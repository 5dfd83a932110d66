#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/save/economy/SaveDailyMission.h"

namespace vantrel {

class FadeGroup;
class Label;
class Template;

class UIPauseDailyMissionRow : public Component {
public:
    Ref<Label> description;
    Ref<Node> check;
    Ref<FadeGroup> canvasGroup;
    std::shared_ptr<SaveDailyMission::Progress> progress;  ///< Set it before the row starts.

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
};

/// Lists today's missions each time it is enabled.
class UIPauseDailyMissionResume : public Component {
public:
    Ref<Node> missionContainerRoot;
    std::shared_ptr<Template> rowPrefab;  ///< A `UIPauseDailyMissionRow`.
    Ref<Node> emptyNote;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

/// Lists the stage's stars by kind of mission each time it is enabled.
class UIPauseStageResume : public Component {
public:
    Ref<Label> textStageName;
    Ref<Node> missionContainerRoot;
    std::shared_ptr<Template> rowPrefab;  ///< A `UIStageMissionRow`.

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
};

}  // namespace vantrel
