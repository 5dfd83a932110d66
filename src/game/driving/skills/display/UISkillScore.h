#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/content/Content.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class FadeGroup;
class Graphic;
class ImageBox;
class Label;
class Mask;
class Sound;
class Widget;
struct CarSkillChainScore;
struct CarSkillScore;

/// The name and the points of one award.
class UISkillScoreSign : public Component {
public:
    Ref<Label> textSkill, textScore;
    Ref<FadeGroup> canvasGroup;
    Ref<ImageBox> icon;
    std::vector<Ref<Graphic>> levelTinted;  ///< These take the colour of the award's level.
    std::vector<Color> levelColors;

    void Describe(Fields& fields) override;

    void Show(const CarSkillScore& score);
    /// Until its tweens are stopped.
    void Blink();
    void KillTweens();
    void FinishTweens();

private:
    void OnDisable() override { KillTweens(); }
};

/// The slot through which the signs of a chain pass, from the top to the bottom.
class UISkillScore : public Component {
public:
    Ref<Widget> maskRect;
    Ref<UISkillScoreSign> signRegular, signSpecial;  ///< Hidden; copies are shown.
    Ref<Mask> mask;
    Ref<Graphic> flash;
    float textMoveDuration = 0.5f;
    std::shared_ptr<Sound> audioClip;

    void Describe(Fields& fields) override;

private:
    /// Two copies of a sign take turns, so that one can leave while the other arrives.
    struct Copies {
        std::array<Ref<UISkillScoreSign>, 2> signs;
        bool isPing = false;

        static Copies Of(UISkillScoreSign& original);
        UISkillScoreSign& Next() { return *signs[std::exchange(isPing, !isPing) ? 0 : 1]; }
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnConsumeScoreStarted(const CarSkillChainScore& chainScore);
    void AnimateIntro(const CarSkillScore& score);
    void AnimateOutro(bool cancel);
    void BlinkCurrent();
    Routine LoadIcon(ContentRef icon);

    Ref<UISkillScoreSign> _currentSign;
    Copies _regular, _special;
};

}  // namespace vantrel
