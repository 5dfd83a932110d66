/*
 * Writes a level number into a label, taken from PlayerLevelManager or from a stored number that
 * the level-up animation advances by one.
 */
#include "game/economy/level/PlayerLevelIcon.h"

#include "engine/ui/Label.h"
#include "game/economy/level/PlayerLevelManager.h"

namespace vantrel {

REGISTER_TYPE(PlayerLevelIcon);

void PlayerLevelIcon::Describe(Fields& fields) {
    fields("showCurrentLevel", _showCurrentLevel);
    fields("levelToShow", _levelToShow);
    fields("levelUpAnimation", levelUpAnimation);
    fields("textLevel", textLevel, Required);
    fields.Method("OnFadeOutComplete", this, &PlayerLevelIcon::OnFadeOutComplete);
}

void PlayerLevelIcon::SetShowCurrentLevel(bool showCurrentLevel) {
    _showCurrentLevel = showCurrentLevel;
    Refresh();
}

// The number is stored even while the player's own level is shown, and appears once
// SetShowCurrentLevel(false) is called.
void PlayerLevelIcon::SetLevelToShow(int level) {
    _levelToShow = level;
    Refresh();
}

// Reading the player's own level needs the manager to exist already.
void PlayerLevelIcon::Refresh() {
    const int level = _showCurrentLevel ? PlayerLevelManager::instance->GetCurrentLevel().levelNumber : _levelToShow;
    textLevel->SetText(std::to_string(level));
}

}  // namespace vantrel
