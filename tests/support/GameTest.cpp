/*
 * Brings the game to a starting state, either by a full launch or from one template.
 */
#include "tests/support/GameTest.h"

#include "game/car/catalogue/CarInventory.h"
#include "game/save/car/SaveCarConfig.h"

namespace vantrel {

void GameTest::StartGame() {
    // The car is saved before the launch, so the start-up can find it.
    SaveCarConfig::Load(CarInventory::instance().bodyworks->defaultBodywork->ident, true, PrivateCopy)->Save();
    game.Launch();
    Play("wait-loaded");
}

void GameTest::LoadCommon() {
    LoadScene("nodes: [{template: templates/app/Common.yaml}]");
    game.RunFor(0.1);
}

}  // namespace vantrel
