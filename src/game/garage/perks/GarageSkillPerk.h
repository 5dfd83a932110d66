#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Garage;
class ImageBox;
class Label;
class Sound;
class UIBuyButton;
struct CarSkillPerk;

/// One cell of the perk grid. It can be bought once a neighbour has been, and the top-left one at any time.
class GarageSkillPerkButton : public Component {
public:
    Ref<ImageBox> background, icon, frame, glow;
    std::shared_ptr<Sound> purchasedAudioClip;
    Color availableBackgroundColor, availableIconColor = Color::WHITE;
    Color unavailableBackgroundColor, unavailableIconColor = {1, 1, 1, 0.35f};
    Color purchasedBackgroundColor, purchasedIconColor = Color::WHITE;

    void Describe(Fields& fields) override;

    bool isAvailable() const { return _isAvailable; }
    bool isPurchased() const { return _isPurchased; }
    const CarSkillPerk* perk() const { return _perk; }
    int row() const { return _row; }
    int column() const { return _column; }
    const std::string& carIdent() const { return _carIdent; }

    void Load(const CarSkillPerk& perk, const std::string& carIdent, int row, int column);
    /// With an animation for a cell that has just been bought or has just opened.
    void Refresh(bool animate);
    void OnButtonPressed();

private:
    void OnEnable() override;
    void OnSkillPerkButtonSelected(GarageSkillPerkButton& button);
    void OnSkillPerkPurchased(const CarSkillPerk& perk);
    void ApplyColors();
    Routine LoadIcon();
    Routine PlayPurchase();
    Routine PlayOpening();

    bool _isAvailable = false, _isPurchased = false;
    const CarSkillPerk* _perk = nullptr;
    int _row = 0, _column = 0;
    std::string _carIdent;
};

/// The perk screen: the grid of the car on show, what the chosen cell does, and what the car's skills are worth now.
class GarageSkillPerk : public Component {
public:
    static inline Event<GarageSkillPerkButton&> onSkillPerkButtonSelected;
    static inline Event<const CarSkillPerk&> onSkillPerkPurchased;

    Ref<Garage> garage;
    std::vector<Ref<GarageSkillPerkButton>> buttons;  ///< Row by row.
    Ref<UIBuyButton> purchaseButton;
    Ref<Node> completedRoot, skillRowsContainer, detailsRoot;
    Ref<Label> detailsTextHeader, detailsTextDescription;

    void Describe(Fields& fields) override;

    void Load();
    void UpdateMults();
    static int GetIndex(int row, int column);
    Ref<GarageSkillPerkButton> GetButton(int row, int column) const { return GetButton(GetIndex(row, column)); }
    /// Null past the end.
    Ref<GarageSkillPerkButton> GetButton(int index) const;
    void OnBuyPerkButtonPressed();

private:
    void OnEnable() override;
    void OnSkillPerkButtonSelected(GarageSkillPerkButton& button);

    int _lastSelectedIndex = -1;
};

}  // namespace vantrel
