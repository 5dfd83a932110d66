#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"
#include "game/missions/data/MissionType.h"
#include "game/world/side_missions/SideMissionType.h"

namespace vantrel {

class ImageBox;
class Label;
class Sprite;
class StageData;
class Template;

/// The stars that the player has won in one kind of mission or side mission of a stage.
class UIStageMissionRow : public Component {
public:
    Ref<ImageBox> imageIcon;
    Ref<Label> textName, textStars;
    LocalizedText localizedStringSideMissionRadar, localizedStringSideMissionJump;
    LocalizedText localizedStringSideMissionLooping, localizedStringSideMissionVerticalJump;
    std::shared_ptr<Sprite> spriteSideMissionRadar, spriteSideMissionJump, spriteSideMissionLooping,
        spriteSideMissionVerticalJump;

    /// One for each kind that the stage has.
    static void MakeRows(const StageData& stage, const std::shared_ptr<Template>& prefab, Node& parent);

    void Describe(Fields& fields) override;

    void Refresh(const StageData& stage, MissionType type);
    void Refresh(const StageData& stage, SideMissionType type);

private:
    void ShowKind(const std::shared_ptr<Sprite>& icon, const LocalizedText& name);
    void ShowStars(int collected, size_t missionCount);
};

}  // namespace vantrel
