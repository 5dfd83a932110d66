/*
 * Gives the player currency, writes single fields of the save and checks what the garage shows.
 * Currency goes through the game's `CurrencyManager`, while level and selected car are written
 * straight into their records. Each such write loads a private copy, changes one field and saves
 * it, so the other fields keep what was loaded.
 */
#include "engine/scene/Scenes.h"
#include "game/economy/currency/CurrencyManager.h"
#include "game/garage/Garage.h"
#include "game/save/car/SaveCarConfig.h"
#include "game/save/economy/SavePlayerLevel.h"
#include "game/save/player/SavePlayer.h"
#include "tools/playtest/Verb.h"

namespace vantrel {

namespace {

int Whole(const Arguments& arguments) {
    // Numbers are read as fractions, so they are rounded to the nearest whole: 99.6 counts as 100.
    return RoundToInt(arguments.Number(0));
}

void GiveCoins(GameDriver&, const Arguments& arguments) {
    CurrencyManager::Add({nullptr, Whole(arguments)}, "debug_add_currency");
}

void GiveMastery(GameDriver&, const Arguments& arguments) {
    CurrencyValue points(nullptr, Whole(arguments));
    // The ident is what sets this apart from the value that give-coins adds, so it has to be set
    // before the value is handed on.
    points.ident = "MasteryPoint";
    CurrencyManager::Add(points, "debug_add_currency");
}

void ExpectCoins(GameDriver&, const Arguments& arguments) {
    const int coins = CurrencyManager::GetSoftCoins().quantity;
    if (coins != Whole(arguments)) throw PlayError(fmt::format("the player has {} coins", coins));
}

void SaveLevel(GameDriver&, const Arguments& arguments) {
    const std::shared_ptr<SavePlayerLevel> record = SavePlayerLevel::Load(PrivateCopy);
    // Scripts count levels from 1 and the record from 0, so level 5 is saved as index 4.
    record->playerLevelIndex = Whole(arguments) - 1;
    record->Save();
}

void SaveSelectedCar(GameDriver&, const Arguments& arguments) {
    const std::shared_ptr<SavePlayer> record = SavePlayer::Load(PrivateCopy);
    // The ident is not looked up first, so a script can also save one that no car has.
    record->selectedCarIdent = arguments.Text(0);
    record->Save();
}

void ExpectGarageCar(GameDriver& game, const Arguments& arguments) {
    const Ref<Garage> garage = Scenes::Find<Garage>();
    if (!garage) throw PlayError("the garage is not loaded");
    // The car is built over several frames, so its ident is compared only once a model is there. A
    // missing garage fails above without waiting.
    if (!game.RunUntil([&] { return static_cast<bool>(garage->BuiltModel()); }, 5)) throw PlayError("no car is built");
    if (!garage->IsShowing(arguments.Text(0))) throw PlayError("the car is " + garage->lastSaveCarConfig()->ident);
}

const bool isRegistered = Verb::Register({
    {"give-coins AMOUNT", "Adds to the player's coins.", GiveCoins},
    {"give-mastery POINTS", "Adds to the player's mastery points.", GiveMastery},
    {"expect-coins AMOUNT", "Fails unless the player has exactly that many coins.", ExpectCoins},
    {"save-level NUMBER", "Writes the player's level, without its prizes.", SaveLevel},
    {"save-selected-car IDENT", "Writes any ident as that of the player's car.", SaveSelectedCar},
    {"expect-garage-car IDENT", "Lets the garage finish building its car, and fails if it is another.",
     ExpectGarageCar},
});

}  // namespace

}  // namespace vantrel
