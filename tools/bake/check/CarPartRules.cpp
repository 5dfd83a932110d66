/*
 * Checks the car catalogue for idents that clash and for missing icons, groups and engine sounds.
 * The three rules are registered during static initialisation and run later by ContentCheck, when
 * they read the shared CarInventory and report what they find. They keep no state between them and
 * change nothing in the inventory.
 */
#include <map>

#include "game/car/catalogue/CarInventory.h"
#include "tools/bake/check/ContentCheck.h"

namespace vantrel {
namespace {

/// Purchases are saved by ident alone, so a rim and a spoiler that shared one would be bought together.
void CheckPartIdents(ContentCheck& check) {
    const CarInventory& inventory = CarInventory::instance();
    std::map<std::string, std::string, std::less<>> kinds;
    const auto note = [&](const std::string& ident, std::string_view kind) {
        // try_emplace keeps the first kind noted, so a later part with the same ident is reported
        // against it. Two parts of one kind clash as well: two rims with one ident are "both a rim
        // and a rim".
        const auto [known, isNew] = kinds.try_emplace(ident, kind);
        if (!isNew) check.Report(fmt::format("Car parts: '{}' is both a {} and a {}", ident, known->second, kind));
    };
    const auto noteAll = [&](const auto& parts, std::string_view kind) {
        for (const auto& part : parts) {
            note(part->ident, kind);
            if (part->icon.empty()) check.Report(fmt::format("Car parts: the {} '{}' has no icon", kind, part->ident));
        }
    };
    // The kind is only wording for the messages. A new list of parts that are saved by ident has
    // to be added here, or its clashes go unnoticed.
    noteAll(inventory.wheels->alloyWheels, "rim");
    noteAll(inventory.wheels->tires, "tyre");
    noteAll(inventory.wheels->brakeCalipers, "brake caliper");
    noteAll(inventory.wheels->brakeDiscs, "brake disc");
    noteAll(inventory.spoilers->spoilers, "spoiler");
    noteAll(inventory.mufflers->mufflers, "muffler");
    noteAll(inventory.splitters->splitters, "splitter");
    noteAll(inventory.rearDiffusers->rearDiffusers, "rear diffuser");
    noteAll(inventory.headlights->headlights, "headlight tint");
    noteAll(inventory.tailLights->tailLights, "tail-light tint");
    noteAll(inventory.licensePlates->licensePlates, "licence plate");
    // The wide kit is a bare ident with no part behind it, so it is noted directly and has no icon
    // to check.
    note(CarDataBodywork::EnableWideBodyKitIdent, "wide kit");
}

/// The garage shows a picture of every choice.
void CheckLooks(ContentCheck& check) {
    const CarInventory& inventory = CarInventory::instance();
    for (const auto& finish : inventory.materials->GetAllMaterials()) {
        if (finish->icon.empty()) check.Report(fmt::format("Car finishes: '{}' has no icon", finish->ident));
    }
    for (const auto& decal : inventory.decals->decals) {
        if (decal->icon.empty()) check.Report(fmt::format("Car decals: '{}' has no icon", decal->ident));
        if (decal->group.empty()) check.Report(fmt::format("Car decals: '{}' is in no group", decal->ident));
    }
    // Only the group is checked here, because CheckPartIdents already reports rims without an
    // icon.
    for (const auto& rim : inventory.wheels->alloyWheels) {
        if (rim->group.empty()) check.Report(fmt::format("Car parts: the rim '{}' is in no group", rim->ident));
    }
}

/// The player's car plays the full sound and every other car the light one; a car without either is silent.
void CheckEngineSounds(ContentCheck& check) {
    for (const auto& engine : CarInventory::instance().engines->engines) {
        if (engine->engineSoundAsset.empty() || engine->engineSoundAssetLowQuality.empty())
            check.Report(fmt::format("Car engines: '{}' lacks its full or its light sound", engine->ident));
    }
}

// Register returns true, so the chain goes on to the last rule. Were it to return false, the rules
// after it would be skipped.
const bool isRegistered = ContentCheck::Register(CheckPartIdents) && ContentCheck::Register(CheckLooks) &&
                          ContentCheck::Register(CheckEngineSounds);

}  // namespace
}  // namespace vantrel
