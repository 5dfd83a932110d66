/*
 * Builds the buttons, button row and sliders of the tuning screen, and passes the player's input
 * on as notices of Garage. The row creates buttons from a prefab, a loader then fills each one,
 * and CheckButtonsStatus marks them against the saved upgrades. Buttons carry a
 * GarageTuneButtonInfo, which is what listeners receive when one is pressed. Sliders hold a
 * position from 0 to 1; the range and format given to Setup serve only to turn that position into
 * text.
 */
#include "game/garage/tuning/GarageTuneWidgets.h"

#include "engine/scene/Template.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "game/common/TransformParams.h"
#include "game/common/widgets/UIContentSprite.h"
#include "game/garage/Garage.h"
#include "game/garage/tuning/GarageTune.h"
#include "game/garage/tuning/GarageTuneBar.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/car/SaveCarTuneUpgrade.h"

namespace vantrel {

REGISTER_TYPE(GarageTuneButton);
REGISTER_TYPE(GarageTuneScroll);
REGISTER_TYPE(GarageTuneSlider);
REGISTER_TYPE(GarageTuneDoubleSlider);

namespace {

constexpr float SLIDER_STEP = 0.01f;

// Stops at either end of the travel, so repeated presses cannot leave the range from 0 to 1.
void StepSlider(Slider& slider, float by) {
    slider.SetValue(Saturate(slider.GetValue() + by));
}

}  // namespace

// Maps a position onto the range and prints it: limits 1 and 3, position 0.25, one decimal and the
// suffix " bar" give "1.5 bar". The position is not clamped here.
std::string FormatTuneValue(float minValue, float maxValue, float position, int numDecimals,
                            const std::string& suffix) {
    return Format::Number(minValue + (maxValue - minValue) * position, fmt::format("N{}", numDecimals)) + suffix;
}

void GarageTuneButton::Describe(Fields& fields) {
    fields("installed", installed, Required);
    fields("locked", locked, Required);
    fields("selected", selected, Required);
    fields("background", background);
    fields("icon", icon, Required);
    fields("iconLoader", iconLoader, Required);
    fields("footerRoot", footerRoot, Required);
    fields("footerText", footerText, Required);
    fields("footerTextLong", footerTextLong, Required);
    fields("footerLevelRoot", footerLevelRoot, Required);
    fields("footerLevelImage1", footerLevelImage1, Required);
    fields("footerLevelImage2", footerLevelImage2, Required);
    fields("footerLevelImage3", footerLevelImage3, Required);
    fields("levelRoot", levelRoot, Required);
    fields("levelImage1", levelImage1, Required);
    fields("levelImage2", levelImage2, Required);
    fields("levelImage3", levelImage3, Required);
    fields("levelOffColor", levelOffColor);
    fields("levelOnColor", levelOnColor);
    fields.Method("OnButtonPressed", this, &GarageTuneButton::OnButtonPressed);
}

// Fills the button as a menu entry. A negative numLevel means that the entry has no level: the
// long caption shows and the pips are hidden. Zero is a real level and shows three unlit pips
// beside the short caption.
void GarageTuneButton::LoadOption(const GarageTuneBarOption& option, int numLevel) {
    installed->SetActive(false);
    locked->SetActive(false);
    info = {option.type, "", option.extra, option.localizedHelp};
    // Both captions get the same text; which one is seen is settled below.
    footerText->SetKey(option.localizedString);
    footerTextLong->SetKey(option.localizedString);
    icon->sprite = option.icon;
    icon->color = Color::WHITE;
    footerRoot->SetActive(true);
    levelRoot->SetActive(false);
    const bool hasLevel = numLevel >= 0;
    footerLevelRoot->SetActive(hasLevel);
    footerText->GetNode().SetActive(hasLevel);
    footerTextLong->GetNode().SetActive(!hasLevel);
    if (hasLevel) SetLevelColors(numLevel);
}

// Fills the button as one level of an upgrade, with pips in place of a caption. Only the type and
// level of the info are set; its other fields keep what they held. Without an icon reference the
// picture stays as it is.
void GarageTuneButton::LoadUpgradeLevel(GarageTuneType type, int numLevel, const ContentRef& iconReference) {
    installed->SetActive(false);
    locked->SetActive(false);
    info.customType = type;
    info.SetUpgradeLevel(numLevel);
    footerRoot->SetActive(false);
    levelRoot->SetActive(true);
    SetLevelColors(numLevel);
    if (!iconReference.empty()) {
        // Makes the present picture invisible before the new one is requested.
        icon->color = Color::CLEAR;
        iconLoader->Load(iconReference);
    }
}

// Paints the footer strip and the large strip alike, since the loaders show only one of them.
// Level 2 lights the first two pips, and any level from 3 up lights all three.
void GarageTuneButton::SetLevelColors(int level) {
    const std::array<Ref<ImageBox>, 3> strips[] = {{footerLevelImage1, footerLevelImage2, footerLevelImage3},
                                                   {levelImage1, levelImage2, levelImage3}};
    for (const auto& pips : strips) {
        for (int k = 1; k <= 3; ++k) pips[k - 1]->color = level >= k ? levelOnColor : levelOffColor;
    }
}

void GarageTuneButton::SetSelected(bool isSelected) {
    selected->GetNode().SetActive(isSelected);
}

void GarageTuneButton::SetInstalled(bool isInstalled) {
    installed->SetActive(isInstalled);
}

void GarageTuneButton::SetLocked(bool isLocked) {
    locked->SetActive(isLocked);
}

void GarageTuneButton::OnButtonPressed() {
    // A listener may clear the row, and this button with it, while the notice is still being
    // handled. The copy on the stack outlives the button's own info.
    const GarageTuneButtonInfo copy = info;
    Garage::onTuneButtonSelected(copy);
}

void GarageTuneScroll::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("scroll", scroll, Required);
    fields("buttonPrefab", buttonPrefab, Required);
}

void GarageTuneScroll::ClearScrollButtons() {
    DestroyChildren(scroll->content->GetNode());
}

// The prefab must carry a GarageTuneButton on its top node, as the result is dereferenced
// unchecked. The button belongs to the row's content, so the reference is good only until the
// buttons are cleared.
GarageTuneButton& GarageTuneScroll::AddScrollButton() {
    return *Instantiate(buttonPrefab, scroll->content->GetNode()).Get<GarageTuneButton>();
}

// The button is created at the end of the row and then moved to its place.
GarageTuneButton& GarageTuneScroll::InsertScrollButton(int index) {
    GarageTuneButton& button = AddScrollButton();
    button.GetNode().SetSiblingIndex(index);
    return button;
}

// Reads the row from the scene each time, so the order is that of the children on screen and no
// separate list can fall out of step. Children without a button are skipped.
std::vector<Ref<GarageTuneButton>> GarageTuneScroll::Buttons() const {
    std::vector<Ref<GarageTuneButton>> buttons;
    for (const Ref<Node>& child : scroll->content->GetNode().Children()) {
        if (const Ref<GarageTuneButton> button = child->Get<GarageTuneButton>()) buttons.push_back(button);
    }
    return buttons;
}

void GarageTuneScroll::CenterScrollToMenuPart(GarageTuneType menuPart) {
    if (GetNode().IsActive()) Start(CenterOn(menuPart));
}

// Scrolls the first button of the given type to the middle of the view. It lets a frame pass
// before and after rebuilding the layout, because the positions of freshly added buttons are not
// settled until then. If no button matches, the row stays where it is.
Routine GarageTuneScroll::CenterOn(GarageTuneType menuPart) {
    co_await NextFrame();
    Widget& content = *scroll->content;
    content.RebuildLayout();
    co_await NextFrame();
    for (const Ref<GarageTuneButton>& button : Buttons()) {
        if (button->info.customType != menuPart) continue;
        const float fromLeft =
            content.GetNode().PointToLocal(button->GetNode().Position()).x - content.LocalRect().min.x;
        const float freePlay = content.Width() - scroll->Viewport().Width();
        // The scroll position is a share of the free play. With content 1000 wide, a view of 400
        // and a button 500 from the left, (500 - 200) / 600 gives 0.5. Content that fits the view
        // stays at 0.
        scroll->SetScrollX(freePlay > 0 ? Saturate((fromLeft - scroll->Viewport().Width() / 2) / freePlay) : 0);
        co_return;
    }
}

// Marks each button as installed, locked or selected, then centres the row on the installed one if
// asked. Buttons that are no upgrade parts, or a garage with no save shown, get neither the
// installed nor the locked mark. A null selectedButtonInfo clears the selection everywhere.
void GarageTuneScroll::CheckButtonsStatus(bool focusOnInstalled, const GarageTuneButtonInfo* selectedButtonInfo) {
    const std::vector<Ref<GarageTuneButton>> buttons = Buttons();
    const std::shared_ptr<SaveCarConfig>& shown = garage->lastSaveCarConfig();
    const auto save = shown ? SaveCarTuneUpgrade::Load(shown->ident, ReadOnly) : nullptr;
    Ref<GarageTuneButton> lastInstalled;
    for (const Ref<GarageTuneButton>& button : buttons) {
        const int level = button->info.GetUpgradeLevel();
        bool isInstalled = false, isLocked = false;
        if (save && GarageTune::IsPartType(button->info.customType)) {
            if (const auto progress = GarageTune::GetUpgradeProgressFromSaveWithType(*save, button->info.customType)) {
                // Only the level right after the purchased one is open: with level 1 purchased, 2
                // can be chosen and 3 is locked.
                isLocked = progress->levelPurchased + 1 < level;
                isInstalled = level == progress->levelSelected;
            } else {
                // A part with no saved progress counts as level 0 installed and purchased, so
                // level 1 is open and the rest are locked.
                isInstalled = level == 0;
                isLocked = level > 1;
            }
        }
        button->SetInstalled(isInstalled);
        button->SetLocked(isLocked);
        // Type, ident and level must all agree, because the levels of one part share a type.
        button->SetSelected(selectedButtonInfo && selectedButtonInfo->customType == button->info.customType &&
                            selectedButtonInfo->ident == button->info.ident &&
                            selectedButtonInfo->GetUpgradeLevel() == level);
        if (isInstalled) lastInstalled = button;
    }
    // With nothing installed the row centres on its first button.
    if (!lastInstalled && !buttons.empty()) lastInstalled = buttons.front();
    if (buttons.size() <= 1 || !focusOnInstalled) return;

    Widget& content = *scroll->content;
    // The positions are read right below, so the layout has to be brought up to date first.
    content.RebuildLayout();
    const float x = content.GetNode().PointToLocal(lastInstalled->GetNode().Position()).x - content.LocalRect().min.x;
    const float width = content.Width(), half = scroll->Viewport().Width() / 2;
    // With content 1000 wide and a half view of 200, a button at 150 gives 0, one at 850 gives 1
    // and one at 500 gives 0.5. The two end tests also catch content no wider than the view, so
    // the division never meets a divisor of zero or less.
    scroll->SetScrollX(x <= half ? 0 : x >= width - half ? 1 : (x - half) / (width - 2 * half));
}

void GarageTuneSlider::Describe(Fields& fields) {
    fields("customType", customType);
    fields("slider", slider, Required);
    fields("textTitle", textTitle, Required);
    fields("textValue", textValue, Required);
    fields("textSubtitleLeft", textSubtitleLeft, Required);
    fields("textSubtitleRight", textSubtitleRight, Required);
    fields.Method("OnSliderValueChanged", this, &GarageTuneSlider::OnSliderValueChanged);
    fields.Method("OnIncrementButtonPressed", this, &GarageTuneSlider::OnIncrementButtonPressed);
    fields.Method("OnDecrementButtonPressed", this, &GarageTuneSlider::OnDecrementButtonPressed);
}

// Stores the range and format and leaves the slider where it is; the text is redrawn from its
// present position.
void GarageTuneSlider::Setup(const std::string& title, const std::string& subtitleLeft,
                             const std::string& subtitleRight, float minValue, float maxValue, int numDecimals,
                             const std::string& suffix) {
    textTitle->SetText(title);
    textSubtitleLeft->SetText(subtitleLeft);
    textSubtitleRight->SetText(subtitleRight);
    _minValue = minValue;
    _maxValue = maxValue;
    _numDecimals = numDecimals;
    _suffix = suffix;
    RefreshValues();
}

void GarageTuneSlider::RefreshValues() {
    textValue->SetText(FormatTuneValue(_minValue, _maxValue, slider->GetValue(), _numDecimals, _suffix));
}

void GarageTuneSlider::OnSliderValueChanged() {
    RefreshValues();
    Garage::onTuneSliderValueChanged(*this);
}

// Moves by a hundredth of the travel, which is 0.02 on a range from 1 to 3. The handler is called
// directly, so listeners hear of the press even when the slider already stands at its end.
void GarageTuneSlider::OnIncrementButtonPressed() {
    StepSlider(*slider, SLIDER_STEP);
    OnSliderValueChanged();
}

void GarageTuneSlider::OnDecrementButtonPressed() {
    StepSlider(*slider, -SLIDER_STEP);
    OnSliderValueChanged();
}

void GarageTuneDoubleSlider::Describe(Fields& fields) {
    fields("customType", customType);
    fields("textTitle1", textTitle1, Required);
    fields("textSubtitle1Left", textSubtitle1Left, Required);
    fields("textSubtitle1Right", textSubtitle1Right, Required);
    fields("textValue1", textValue1, Required);
    fields("slider1", slider1, Required);
    fields("textTitle2", textTitle2, Required);
    fields("textSubtitle2Left", textSubtitle2Left, Required);
    fields("textSubtitle2Right", textSubtitle2Right, Required);
    fields("textValue2", textValue2, Required);
    fields("slider2", slider2, Required);
    fields.Method("OnSliderValueChanged", this, &GarageTuneDoubleSlider::OnSliderValueChanged);
    fields.Method("OnSlider1IncrementButtonPressed", this, &GarageTuneDoubleSlider::OnSlider1IncrementButtonPressed);
    fields.Method("OnSlider1DecrementButtonPressed", this, &GarageTuneDoubleSlider::OnSlider1DecrementButtonPressed);
    fields.Method("OnSlider2IncrementButtonPressed", this, &GarageTuneDoubleSlider::OnSlider2IncrementButtonPressed);
    fields.Method("OnSlider2DecrementButtonPressed", this, &GarageTuneDoubleSlider::OnSlider2DecrementButtonPressed);
}

// Watches both sliders for the start and end of a drag; changes of value arrive through
// OnSliderValueChanged, which Describe registers.
void GarageTuneDoubleSlider::OnEnable() {
    for (const Ref<Slider>& slider : {slider1, slider2}) {
        Listen(slider->onPressed, &GarageTuneDoubleSlider::OnSliderDragStarted);
        Listen(slider->onReleased, &GarageTuneDoubleSlider::OnSliderDragEnd);
    }
    RefreshValues();
}

// Each slider gets its own range, decimals and suffix. As with the single slider, the positions
// are not touched.
void GarageTuneDoubleSlider::Setup(const std::string& title1, const std::string& subtitle1Left,
                                   const std::string& subtitle1Right, const std::string& title2,
                                   const std::string& subtitle2Left, const std::string& subtitle2Right,
                                   const Range& range1, const Range& range2) {
    textTitle1->SetText(title1);
    textSubtitle1Left->SetText(subtitle1Left);
    textSubtitle1Right->SetText(subtitle1Right);
    textTitle2->SetText(title2);
    textSubtitle2Left->SetText(subtitle2Left);
    textSubtitle2Right->SetText(subtitle2Right);
    _range1 = range1;
    _range2 = range2;
    RefreshValues();
}

void GarageTuneDoubleSlider::RefreshValues() {
    textValue1->SetText(
        FormatTuneValue(_range1.minValue, _range1.maxValue, slider1->GetValue(), _range1.numDecimals, _range1.suffix));
    textValue2->SetText(
        FormatTuneValue(_range2.minValue, _range2.maxValue, slider2->GetValue(), _range2.numDecimals, _range2.suffix));
}

// Ignores changes while the widget is inactive, so sliders that are set while it is hidden do not
// pass for the player's input.
void GarageTuneDoubleSlider::OnSliderValueChanged() {
    if (!GetNode().IsActive()) return;
    RefreshValues();
    Garage::onTuneDoubleSliderValueChanged(*this);
}

void GarageTuneDoubleSlider::OnSliderDragStarted() {
    if (GetNode().IsActive()) Garage::onTuneDoubleSliderDragStarted(*this);
}

// Does not say which slider was let go; listeners get the whole widget and read both.
void GarageTuneDoubleSlider::OnSliderDragEnd() {
    if (GetNode().IsActive()) Garage::onTuneDoubleSliderDragFinished(*this);
}

// The sign of the step also picks the closing notice below, so callers must pass a negative value
// for a step down.
void GarageTuneDoubleSlider::Step(Slider& slider, float by) {
    if (!GetNode().IsActive()) return;
    StepSlider(slider, by);
    RefreshValues();
    // The slider's own notice has told of the new value. A step down also ends like a drag, which is when the bar
    // corrects the tyres in their arches; a step up does not.
    if (by < 0) {
        Garage::onTuneDoubleSliderDragFinished(*this);
    } else {
        Garage::onTuneDoubleSliderValueChanged(*this);
    }
}

}  // namespace vantrel
