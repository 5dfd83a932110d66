#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "game/garage/tuning/GarageTuneButtonInfo.h"

namespace vantrel {

class Garage;
class ImageBox;
class Label;
class ScrollView;
class Slider;
class Sprite;
class Template;
class UIContentSprite;
struct ContentRef;
struct GarageTuneBarOption;

/// One button of the tuning bar: a menu, or a level of an upgrade with its pips.
class GarageTuneButton : public Component {
public:
    Ref<Node> installed, locked;
    Ref<ImageBox> selected, background, icon;
    Ref<UIContentSprite> iconLoader;  ///< For the catalogue's pictures.
    Ref<Node> footerRoot;
    Ref<Label> footerText, footerTextLong;
    Ref<Node> footerLevelRoot;
    Ref<ImageBox> footerLevelImage1, footerLevelImage2, footerLevelImage3;
    Ref<Node> levelRoot;
    Ref<ImageBox> levelImage1, levelImage2, levelImage3;
    Color levelOffColor = Color::BLACK, levelOnColor = {0, 1, 0, 1};
    GarageTuneButtonInfo info;

    void Describe(Fields& fields) override;

    /// A level below 0 shows the name alone, without pips.
    void LoadOption(const GarageTuneBarOption& option, int numLevel);
    void LoadUpgradeLevel(GarageTuneType type, int numLevel, const ContentRef& iconReference);
    void SetLevelColors(int level);
    void SetSelected(bool isSelected);
    void SetInstalled(bool isInstalled);
    void SetLocked(bool isLocked);
    void OnButtonPressed();
};

/// The sideways row of buttons of the tuning bar.
class GarageTuneScroll : public Component {
public:
    Ref<Garage> garage;
    Ref<ScrollView> scroll;
    std::shared_ptr<Template> buttonPrefab;  ///< A `GarageTuneButton`.

    void Describe(Fields& fields) override;

    void ClearScrollButtons();
    GarageTuneButton& AddScrollButton();
    GarageTuneButton& InsertScrollButton(int index);
    /// Brings the button of that menu into the middle, a couple of frames later once the row is laid out.
    void CenterScrollToMenuPart(GarageTuneType menuPart);
    /// Marks the levels that are installed and out of reach, and the selected button; with focus, scrolls to the
    /// installed one.
    void CheckButtonsStatus(bool focusOnInstalled, const GarageTuneButtonInfo* selectedButtonInfo);
    std::vector<Ref<GarageTuneButton>> Buttons() const;

private:
    Routine CenterOn(GarageTuneType menuPart);
};

/// One balance setting. Its slider runs from 0 to 1 and shows a number in its own range.
class GarageTuneSlider : public Component {
public:
    GarageTuneType customType = GarageTuneType::None;
    Ref<Slider> slider;
    Ref<Label> textTitle, textValue, textSubtitleLeft, textSubtitleRight;

    void Describe(Fields& fields) override;

    void Setup(const std::string& title, const std::string& subtitleLeft, const std::string& subtitleRight,
               float minValue, float maxValue, int numDecimals, const std::string& suffix);
    void RefreshValues();
    void OnSliderValueChanged();
    void OnIncrementButtonPressed();
    void OnDecrementButtonPressed();

private:
    float _minValue = 0, _maxValue = 100;
    int _numDecimals = 0;
    std::string _suffix = "%";
};

/// Two settings of one kind, such as front and rear.
class GarageTuneDoubleSlider : public Component {
public:
    GarageTuneType customType = GarageTuneType::None;
    Ref<Label> textTitle1, textSubtitle1Left, textSubtitle1Right, textValue1;
    Ref<Slider> slider1;
    Ref<Label> textTitle2, textSubtitle2Left, textSubtitle2Right, textValue2;
    Ref<Slider> slider2;

    void Describe(Fields& fields) override;

    struct Range {
        float minValue = 0, maxValue = 100;
        int numDecimals = 0;
        std::string suffix = "%";
    };
    void Setup(const std::string& title1, const std::string& subtitle1Left, const std::string& subtitle1Right,
               const std::string& title2, const std::string& subtitle2Left, const std::string& subtitle2Right,
               const Range& range1, const Range& range2);
    void RefreshValues();
    void OnSliderValueChanged();
    void OnSliderDragStarted();
    void OnSliderDragEnd();
    void OnSlider1IncrementButtonPressed() { Step(*slider1, 0.01f); }
    void OnSlider1DecrementButtonPressed() { Step(*slider1, -0.01f); }
    void OnSlider2IncrementButtonPressed() { Step(*slider2, 0.01f); }
    void OnSlider2DecrementButtonPressed() { Step(*slider2, -0.01f); }

private:
    void OnEnable() override;
    void Step(Slider& slider, float by);

    Range _range1, _range2;
};

/// "N2" and the like, then the suffix.
std::string FormatTuneValue(float minValue, float maxValue, float position, int numDecimals, const std::string& suffix);

}  // namespace vantrel
