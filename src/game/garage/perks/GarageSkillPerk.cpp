/*
 * Runs the perk grid of the garage's current car, from drawing the cells to buying one.
 * GarageSkillPerk::Load hands each cell its perk and position, and the cell works out from the
 * car's save whether it is bought or within reach. A press travels through the static
 * onSkillPerkButtonSelected event to the screen, which fills in the details and remembers the
 * index, and to the cells, which move the frame. Buying writes the save first and raises
 * onSkillPerkPurchased last, because the cells answer that event by reading the save again.
 */
#include "game/garage/perks/GarageSkillPerk.h"

#include "engine/anim/Tween.h"
#include "engine/audio/SoundSource.h"
#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/app/sound/AudioManager.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/common/ContentLoader.h"
#include "game/driving/CarPhysics.h"
#include "game/driving/skills/CarDataSkillPerkGrid.h"
#include "game/driving/skills/CarSkillPerkLoader.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/economy/currency/UIStashButton.h"
#include "game/economy/rewards/RewardWidgets.h"
#include "game/garage/Garage.h"
#include "game/garage/widgets/UIGarageSkillRow.h"
#include "game/save/SaveCommit.h"
#include "game/save/car/SaveCarConfig.h"

namespace vantrel {

REGISTER_TYPE(GarageSkillPerkButton);
REGISTER_TYPE(GarageSkillPerk);

void GarageSkillPerkButton::Describe(Fields& fields) {
    fields("background", background, Required);
    fields("icon", icon, Required);
    fields("frame", frame, Required);
    fields("glow", glow, Required);
    fields("purchasedAudioClip", purchasedAudioClip);
    fields("availableBackgroundColor", availableBackgroundColor);
    fields("availableIconColor", availableIconColor);
    fields("unavailableBackgroundColor", unavailableBackgroundColor);
    fields("unavailableIconColor", unavailableIconColor);
    fields("purchasedBackgroundColor", purchasedBackgroundColor);
    fields("purchasedIconColor", purchasedIconColor);
    fields.Method("OnButtonPressed", this, &GarageSkillPerkButton::OnButtonPressed);
}

void GarageSkillPerkButton::OnEnable() {
    Listen(GarageSkillPerk::onSkillPerkButtonSelected, &GarageSkillPerkButton::OnSkillPerkButtonSelected);
    Listen(GarageSkillPerk::onSkillPerkPurchased, &GarageSkillPerkButton::OnSkillPerkPurchased);
}

// Keeps a pointer to the perk, not a copy, so the perk grid has to outlive the cell's use of it.
// The position and car are stored before Refresh, which looks them up in the save.
void GarageSkillPerkButton::Load(const CarSkillPerk& perk, const std::string& carIdent, int row, int column) {
    _perk = &perk;
    _carIdent = carIdent;
    _row = row;
    _column = column;
    frame->GetNode().SetActive(false);
    glow->GetNode().SetActive(false);
    icon->sprite = nullptr;
    Refresh(false);
    Start(LoadIcon());
}

Routine GarageSkillPerkButton::LoadIcon() {
    // Without perk data or an icon name the sprite stays null, as Load left it.
    if (!_perk || !_perk->data || _perk->data->icon.empty()) co_return;
    const ContentHandleOf<Sprite> handle =
        GetNode().GetOrAdd<ContentLoader>().LoadAsset<Sprite>(_perk->data->icon, "icon");
    co_await handle.Done();
    if (handle.IsValid()) icon->sprite = handle.Result();
}

// Buying the cell at 0,0 makes 0,1 and 1,0 available, since each has it as a direct neighbour; 1,1
// stays shut until one of those two is bought. Diagonals do not count. Without a save nothing is
// bought, and only 0,0 is available.
void GarageSkillPerkButton::Refresh(bool animate) {
    // The old state is kept so that an animation starts only on a change. A cell whose state stays
    // the same is not redrawn when animate is set.
    const bool wasPurchased = _isPurchased, wasAvailable = _isAvailable;
    const auto save = SaveCarConfig::Load(_carIdent, false, ReadOnly);
    const auto bought = [&](int row, int column) { return save && save->IsPerkPurchased(row, column); };
    _isPurchased = bought(_row, _column);
    _isAvailable =
        !_isPurchased && ((_row == 0 && _column == 0) || bought(_row - 1, _column) || bought(_row + 1, _column) ||
                          bought(_row, _column - 1) || bought(_row, _column + 1));
    if (!animate) {
        ApplyColors();
    } else if (_isPurchased && !wasPurchased) {
        Start(PlayPurchase());
    } else if (_isAvailable && !wasAvailable) {
        Start(PlayOpening());
    }
}

void GarageSkillPerkButton::ApplyColors() {
    background->color = _isPurchased   ? purchasedBackgroundColor
                        : _isAvailable ? availableBackgroundColor
                                       : unavailableBackgroundColor;
    icon->color = _isPurchased ? purchasedIconColor : _isAvailable ? availableIconColor : unavailableIconColor;
}

Routine GarageSkillPerkButton::PlayPurchase() {
    Node& cell = GetNode();
    Tween::Scale(cell, Vec3(1.1f), 0.2f);
    co_await Seconds(0.2f);
    Tween::Scale(cell, Vec3(0.01f, 1.1f, 1), 0.1f);
    co_await Seconds(0.1f);
    ApplyColors();
    Tween::Scale(cell, Vec3(1.1f), 0.1f);
    co_await Seconds(0.1f);
    glow->GetNode().SetActive(true);
    co_await Seconds(0.3f);
    Tween::Scale(cell, Vec3(1), 0.2f);
}

Routine GarageSkillPerkButton::PlayOpening() {
    // Matches the 0.2 + 0.1 + 0.1 s that PlayPurchase takes to reach its glow, so neighbours open
    // as the bought cell lights up.
    co_await Seconds(0.4f);
    glow->GetNode().SetActive(true);
    ApplyColors();
}

void GarageSkillPerkButton::OnButtonPressed() {
    GarageSkillPerk::onSkillPerkButtonSelected(*this);
}

// Each listening cell gets the event, so the one chosen before drops its frame as the new one
// gains it.
void GarageSkillPerkButton::OnSkillPerkButtonSelected(GarageSkillPerkButton& button) {
    frame->GetNode().SetActive(button.perk() == _perk && &button == this);
}

// Cells other than the bought one refresh too, because the purchase may have brought them within
// reach. Only the bought cell plays the sound.
void GarageSkillPerkButton::OnSkillPerkPurchased(const CarSkillPerk& perk) {
    if (&perk == _perk && purchasedAudioClip) AudioManager::instance->oneShotSourceUI->PlayOnce(purchasedAudioClip);
    Refresh(true);
}

void GarageSkillPerk::Describe(Fields& fields) {
    fields("garage", garage, Required);
    fields("buttons", buttons, Required);
    fields("purchaseButton", purchaseButton, Required);
    fields("completedRoot", completedRoot, Required);
    fields("skillRowsContainer", skillRowsContainer, Required);
    fields("detailsRoot", detailsRoot, Required);
    fields("detailsTextHeader", detailsTextHeader);
    fields("detailsTextDescription", detailsTextDescription, Required);
    fields.Method("OnBuyPerkButtonPressed", this, &GarageSkillPerk::OnBuyPerkButtonPressed);
}

void GarageSkillPerk::OnEnable() {
    detailsRoot->SetActive(false);
    Load();
    Listen(Garage::onCarChanged, [this](Garage&) { Load(); });
    Listen(onSkillPerkButtonSelected, &GarageSkillPerk::OnSkillPerkButtonSelected);
    UpdateMults();
}

int GarageSkillPerk::GetIndex(int row, int column) {
    return CarDataSkillPerkGrid::GetPerkIndex(row, column);
}

Ref<GarageSkillPerkButton> GarageSkillPerk::GetButton(int index) const {
    return index >= 0 && index < static_cast<int>(buttons.size()) ? buttons[index] : nullptr;
}

// Without a car or a perk grid the cells and the selection stay as they were. A position that
// lacks a button or a perk is passed over.
void GarageSkillPerk::Load() {
    const auto& shown = garage->lastSaveCarConfig();
    const auto bodywork = shown ? CarInventory::instance().bodyworks->GetBodyworkByIdent(shown->ident) : nullptr;
    if (!bodywork || !bodywork->perkGrid) return;
    for (int row = 0; row < CarDataSkillPerkGrid::NUM_ROWS; ++row) {
        for (int column = 0; column < CarDataSkillPerkGrid::NUM_COLUMS; ++column) {
            const CarSkillPerk* perk = bodywork->perkGrid->GetPerk(row, column);
            const Ref<GarageSkillPerkButton> button = GetButton(row, column);
            if (button && perk) button->Load(*perk, shown->ident, row, column);
        }
    }
    purchaseButton->GetNode().SetActive(false);
    completedRoot->SetActive(false);
    // An index from the previous car must not carry over to this one: -1 makes GetButton return
    // null, and a buy press then does nothing until a cell is chosen.
    _lastSelectedIndex = -1;
}

void GarageSkillPerk::OnSkillPerkButtonSelected(GarageSkillPerkButton& button) {
    _lastSelectedIndex = GetIndex(button.row(), button.column());
    if (detailsTextDescription && button.perk()) detailsTextDescription->SetText(button.perk()->GetLocalizedString());
    purchaseButton->GetNode().SetActive(button.isAvailable());
    if (button.isAvailable() && button.perk()) purchaseButton->SetPrice(button.perk()->price);
    detailsRoot->SetActive(true);
    // A cell out of reach shows the mark too, as one that is bought does.
    completedRoot->SetActive(!button.isAvailable());
}

void GarageSkillPerk::OnBuyPerkButtonPressed() {
    const Ref<GarageSkillPerkButton> button = GetButton(_lastSelectedIndex);
    if (!button || !button->perk() || !button->perk()->data) return;
    const CarSkillPerk& perk = *button->perk();
    const auto save = SaveCarConfig::Load(button->carIdent(), true, PrivateCopy);
    // The save is loaded afresh for this check, so a perk already recorded as bought is not paid
    // for again, whatever state the cell shows.
    if (save->IsPerkPurchased(button->row(), button->column()) || !button->isAvailable()) return;

    // The callback puts the changed car save into the commit it is handed by the spending call, so
    // the perk is recorded along with its payment.
    const bool isBought = CurrencyManager::Spend(perk.price, std::string(EnumName(perk.data->type)), "buy_skill_perk",
                                                 [&](SaveCommit& purchase) {
                                                     save->SetPerkPurchased(button->row(), button->column());
                                                     purchase.Add(*save);
                                                 });
    if (!isBought) return;

    using enum CarDataSkillPerk::Type;
    // Perks of these two types pay out currency at once: a SoftCoins perk with a value of 500 adds
    // 500 of SoftCoin, apart from the price spent above.
    if (perk.data->type == HardCoins || perk.data->type == SoftCoins) {
        CurrencyValue bonus;
        bonus.ident = perk.data->type == HardCoins ? "HardCoin" : "SoftCoin";
        bonus.quantity = perk.value;
        CurrencyManager::Add(
            bonus, perk.data->type == HardCoins ? "skill_perk_hard_coins_bonus" : "skill_perk_soft_coins_bonus");
        UIStashButton::onAddCurrencyAnimationRequested(button->GetNode().Position(), bonus);
    }
    purchaseButton->GetNode().SetActive(false);
    completedRoot->SetActive(true);
    UpdateMults();
    onSkillPerkPurchased(perk);
}

void GarageSkillPerk::UpdateMults() {
    const Ref<CarPhysics>& car = garage->car();
    const Ref<CarSkillPerkLoader> loader = car ? car->GetNode().InChildren<CarSkillPerkLoader>() : nullptr;
    if (!loader) return;
    // The perks are applied before the rows are updated, because each row takes its figure from
    // the loader. Without a car or a loader the rows keep their last figures.
    loader->ResetAndApplyPerks();
    for (const Ref<UIGarageSkillRow>& row : skillRowsContainer->AllInChildren<UIGarageSkillRow>())
        row->UpdateMult(*loader);
}

}  // namespace vantrel
