#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Button;
class ContentLoader;
class GarageItemLockedByStars;
class ImageBox;
class Label;
class StageData;

class GarageStageSelection : public Component {
public:
    static inline Event<> onEnabled;

private:
    void OnEnable() override { onEnabled(); }
};

/// Starts the free roam of a stage for which the player has the stars.
class GarageStageSelectionButton : public Component {
public:
    std::shared_ptr<StageData> data;
    Ref<ImageBox> icon;
    Ref<Button> button;
    Ref<Node> footerRoot;
    Ref<Label> textName, textStars;
    Ref<GarageItemLockedByStars> lockedItem;
    Ref<Node> availableSoon;
    Ref<ContentLoader> contentLoader;

    void Describe(Fields& fields) override;

    void Refresh();
    /// Offers the download instead when the stage's pack is missing.
    void OnButtonPressed();

private:
    void OnEnable() override;
    void OnStart() override { Refresh(); }
    Routine LoadIcon();

    bool _isLoadingIcon = false;
};

}  // namespace vantrel
