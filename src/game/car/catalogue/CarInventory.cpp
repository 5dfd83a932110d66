/*
 * Answers questions to the car catalogue: by ident, by group or pack, by fit to a bodywork, and in
 * the order of unlocking or rating. CarInventory is the root asset and points to one list asset
 * for each kind of thing; callers get it from instance() and go on to the list they need. Queries
 * for several entries return new lists that still share the catalogue's entries, so sorting or
 * filtering a result leaves the assets' own lists as they were.
 */
#include "game/car/catalogue/CarInventory.h"

#include <tuple>

#include "engine/content/Assets.h"
#include "game/save/car/SaveCarConfig.h"

namespace vantrel {

// The root and each of its thirteen list types have a line of their own here. A new list type
// needs one too, plus a pointer in CarInventory and a line in its Describe.
REGISTER_TYPE(CarInventory);
REGISTER_TYPE(CarInventoryEngine);
REGISTER_TYPE(CarInventoryBodywork);
REGISTER_TYPE(CarInventoryWheel);
REGISTER_TYPE(CarInventorySpoiler);
REGISTER_TYPE(CarInventoryMuffler);
REGISTER_TYPE(CarInventorySplitter);
REGISTER_TYPE(CarInventoryRearDiffuser);
REGISTER_TYPE(CarInventoryHeadlight);
REGISTER_TYPE(CarInventoryTailLight);
REGISTER_TYPE(CarInventoryLicensePlate);
REGISTER_TYPE(CarInventoryMaterial);
REGISTER_TYPE(CarInventoryDecal);
REGISTER_TYPE(CarInventoryPerformanceClass);

const CarInventory& CarInventory::instance() {
    // The const reference protects the pointers to the lists, but not the objects behind them, so
    // the compiler does not stop a caller from changing an entry.
    return Assets::Catalogue<CarInventory>("CarInventory");
}

void CarInventory::Describe(Fields& fields) {
    fields("engines", engines, Required);
    fields("bodyworks", bodyworks, Required);
    fields("wheels", wheels, Required);
    fields("spoilers", spoilers, Required);
    fields("mufflers", mufflers, Required);
    fields("splitters", splitters, Required);
    fields("rearDiffusers", rearDiffusers, Required);
    fields("headlights", headlights, Required);
    fields("tailLights", tailLights, Required);
    fields("licensePlates", licensePlates, Required);
    fields("materials", materials, Required);
    fields("decals", decals, Required);
    fields("performanceClasses", performanceClasses, Required);
}

void CarInventoryEngine::Describe(Fields& fields) {
    fields("engines", engines);
}

std::shared_ptr<CarDataEngine> CarInventoryEngine::GetEngineByIdent(std::string_view ident) const {
    // Engines are found by ident only. Unlike the parts that are fitted to a bodywork, they have
    // no compatibility query.
    return FindByIdent(engines, ident);
}

void CarInventoryBodywork::Describe(Fields& fields) {
    // Required because CheckBodyworkAndReturnDefaultIfNotExists takes its ident whenever a look-up
    // fails.
    fields("defaultBodywork", defaultBodywork, Required);
    fields("bodyworks", bodyworks, Required);
}

std::shared_ptr<CarDataBodywork> CarInventoryBodywork::GetBodyworkByIdent(std::string_view ident) const {
    return FindByIdent(bodyworks, ident);
}

std::string CarInventoryBodywork::CheckBodyworkAndReturnDefaultIfNotExists(std::string_view ident) const {
    // Only the listing counts: a car that is listed but not available keeps its ident. The result
    // is a string of its own, so it does not depend on the lifetime of the text behind the view.
    return GetBodyworkByIdent(ident) ? std::string(ident) : defaultBodywork->ident;
}

Entries<CarDataBodywork> CarInventoryBodywork::GetBodyworksOrderedByScroll() const {
    return OrderedBy(bodyworks, [](const CarDataBodywork& car) {
        const PurchaseConfig& lock = car.purchaseConfig;
        // The tuple compares from left to right, so a later value matters only when the earlier
        // ones are equal. With equal stars, a streak of 0 and level 20 comes before a streak of 1
        // and level 2.
        return std::tuple(lock.unlockWithStars, lock.unlockWithDailyRewardStreak, lock.unlockWithPlayerLevel);
    });
}

Entries<CarDataBodywork> CarInventoryBodywork::GetAvailableBodyworks() const {
    return Where(bodyworks, [](const CarDataBodywork& car) { return car.isAvailable; });
}

Entries<CarDataBodywork> CarInventoryBodywork::GetPurchasedBodyworks() const {
    // Starts from the available cars, so one that was bought but is no longer available is left
    // out. A save record is loaded for each car tested, which makes this dearer than the queries
    // that read the catalogue alone.
    return Where(GetAvailableBodyworks(), [](const CarDataBodywork& car) {
        return SaveCarConfig::Load(car.ident, true, PrivateCopy)->purchased;
    });
}

void CarInventoryWheel::Describe(Fields& fields) {
    fields("alloyWheels", alloyWheels);
    fields("tires", tires);
    fields("brakeCalipers", brakeCalipers);
    fields("brakeDiscs", brakeDiscs);
    fields("oldTireIdents", oldTireIdents);
}

std::shared_ptr<CarDataAlloyWheel> CarInventoryWheel::GetAlloyWheelByIdent(std::string_view ident) const {
    return FindByIdent(alloyWheels, ident);
}

std::shared_ptr<CarDataTire> CarInventoryWheel::GetTireByIdent(std::string_view ident) const {
    // The answer depends on `tires` alone; oldTireIdents is not consulted.
    return FindByIdent(tires, ident);
}

std::shared_ptr<CarDataBrakeCaliper> CarInventoryWheel::GetBrakeCaliperByIdent(std::string_view ident) const {
    return FindByIdent(brakeCalipers, ident);
}

std::shared_ptr<CarDataBrakeDisc> CarInventoryWheel::GetBrakeDiscByIdent(std::string_view ident) const {
    return FindByIdent(brakeDiscs, ident);
}

Entries<CarDataAlloyWheel> CarInventoryWheel::GetAlloyWheelsByGroup(std::string_view group) const {
    // The group has to match exactly, and one that no rim carries gives an empty list.
    return Where(alloyWheels, [&](const CarDataAlloyWheel& rim) { return rim.group == group; });
}

Entries<CarDataAlloyWheel> CarInventoryWheel::GetAlloyWheelsByAssetPackName(std::string_view packName) const {
    // Goes by the pack named in the rim's customAsset, whatever its group and whichever bodyworks
    // it fits.
    return Where(alloyWheels, [&](const CarDataAlloyWheel& rim) { return rim.customAsset.pack == packName; });
}

Entries<CarDataAlloyWheel> CarInventoryWheel::GetCompatibleAlloyWheelsByGroup(std::string_view group,
                                                                              std::string_view bodyworkIdent) const {
    // A rim has to pass both tests. If three of five rims are in the group and two of those accept
    // the bodywork, two are returned.
    return CarInventory::GetCompatibleParts(bodyworkIdent, GetAlloyWheelsByGroup(group));
}

Entries<CarDataAlloyWheel> CarInventoryWheel::GetCompatibleAlloyWheelsByGroupOrderedByUnlockLevel(
    std::string_view group, std::string_view bodyworkIdent) const {
    return OrderedBy(GetCompatibleAlloyWheelsByGroup(group, bodyworkIdent), [](const CarDataAlloyWheel& rim) {
        // Stars weigh first and the player level only breaks ties: (0, 12) comes before (1, 3).
        // The daily reward streak, which counts for bodyworks, plays no part here.
        return std::pair(rim.purchaseConfig.unlockWithStars, rim.purchaseConfig.unlockWithPlayerLevel);
    });
}

Entries<CarDataTire> CarInventoryWheel::GetCompatibleTires(std::string_view bodyworkIdent) const {
    // Tires, calipers and discs have no group query, so the whole list goes to the fit test.
    return CarInventory::GetCompatibleParts(bodyworkIdent, tires);
}

Entries<CarDataBrakeCaliper> CarInventoryWheel::GetCompatibleBrakeCalipers(std::string_view bodyworkIdent) const {
    return CarInventory::GetCompatibleParts(bodyworkIdent, brakeCalipers);
}

Entries<CarDataBrakeDisc> CarInventoryWheel::GetCompatibleBrakeDiscs(std::string_view bodyworkIdent) const {
    return CarInventory::GetCompatibleParts(bodyworkIdent, brakeDiscs);
}

void CarInventorySpoiler::Describe(Fields& fields) {
    fields("spoilers", spoilers);
}

std::shared_ptr<CarDataSpoiler> CarInventorySpoiler::GetSpoilerByIdent(std::string_view ident) const {
    return FindByIdent(spoilers, ident);
}

Entries<CarDataSpoiler> CarInventorySpoiler::GetCompatibleSpoilers(std::string_view bodyworkIdent) const {
    // Mufflers, splitters, rear diffusers, headlights, tail lights and license plates follow the
    // same pattern as spoilers. The look-up by ident ignores fit and this query tests it, so a
    // part found by ident may still be one that the bodywork does not take.
    return CarInventory::GetCompatibleParts(bodyworkIdent, spoilers);
}

void CarInventoryMuffler::Describe(Fields& fields) {
    fields("mufflers", mufflers);
}

std::shared_ptr<CarDataMuffler> CarInventoryMuffler::GetMufflerByIdent(std::string_view ident) const {
    return FindByIdent(mufflers, ident);
}

Entries<CarDataMuffler> CarInventoryMuffler::GetCompatibleMufflers(std::string_view bodyworkIdent) const {
    return CarInventory::GetCompatibleParts(bodyworkIdent, mufflers);
}

void CarInventorySplitter::Describe(Fields& fields) {
    fields("splitters", splitters);
}

std::shared_ptr<CarDataSplitter> CarInventorySplitter::GetSplitterByIdent(std::string_view ident) const {
    return FindByIdent(splitters, ident);
}

Entries<CarDataSplitter> CarInventorySplitter::GetCompatibleSplitters(std::string_view bodyworkIdent) const {
    return CarInventory::GetCompatibleParts(bodyworkIdent, splitters);
}

void CarInventoryRearDiffuser::Describe(Fields& fields) {
    fields("rearDiffusers", rearDiffusers);
}

std::shared_ptr<CarDataRearDiffuser> CarInventoryRearDiffuser::GetRearDiffuserByIdent(std::string_view ident) const {
    return FindByIdent(rearDiffusers, ident);
}

Entries<CarDataRearDiffuser> CarInventoryRearDiffuser::GetCompatibleRearDiffusers(
    std::string_view bodyworkIdent) const {
    return CarInventory::GetCompatibleParts(bodyworkIdent, rearDiffusers);
}

void CarInventoryHeadlight::Describe(Fields& fields) {
    fields("headlights", headlights);
}

std::shared_ptr<CarDataHeadlight> CarInventoryHeadlight::GetHeadlightByIdent(std::string_view ident) const {
    return FindByIdent(headlights, ident);
}

Entries<CarDataHeadlight> CarInventoryHeadlight::GetCompatibleHeadlights(std::string_view bodyworkIdent) const {
    return CarInventory::GetCompatibleParts(bodyworkIdent, headlights);
}

void CarInventoryTailLight::Describe(Fields& fields) {
    fields("tailLights", tailLights);
}

std::shared_ptr<CarDataTailLight> CarInventoryTailLight::GetTailLightByIdent(std::string_view ident) const {
    return FindByIdent(tailLights, ident);
}

Entries<CarDataTailLight> CarInventoryTailLight::GetCompatibleTailLights(std::string_view bodyworkIdent) const {
    return CarInventory::GetCompatibleParts(bodyworkIdent, tailLights);
}

void CarInventoryLicensePlate::Describe(Fields& fields) {
    fields("licensePlates", licensePlates);
}

std::shared_ptr<CarDataLicensePlate> CarInventoryLicensePlate::GetLicensePlateByIdent(std::string_view ident) const {
    return FindByIdent(licensePlates, ident);
}

Entries<CarDataLicensePlate> CarInventoryLicensePlate::GetCompatibleLicensePlates(
    std::string_view bodyworkIdent) const {
    // Plates go through the same fit test as the body parts, and the list is empty if none accepts
    // the bodywork.
    return CarInventory::GetCompatibleParts(bodyworkIdent, licensePlates);
}

void CarInventoryMaterial::Describe(Fields& fields) {
    fields("paintMaterials", paintMaterials);
    fields("glassMaterials", glassMaterials);
}

std::shared_ptr<CarDataMaterial> CarInventoryMaterial::GetPaintMaterialByIdent(std::string_view ident) const {
    // Searches the paints alone, so an ident that only a glass has gives null. The glass look-up
    // mirrors this.
    return FindByIdent(paintMaterials, ident);
}

std::shared_ptr<CarDataMaterial> CarInventoryMaterial::GetGlassMaterialByIdent(std::string_view ident) const {
    return FindByIdent(glassMaterials, ident);
}

std::shared_ptr<CarDataMaterial> CarInventoryMaterial::GetMaterialByIdent(std::string_view ident) const {
    // The joined list is built anew for each call and goes at the end of the statement, but the
    // returned shared pointer keeps its hold on the entry.
    return FindByIdent(GetAllMaterials(), ident);
}

Entries<CarDataMaterial> CarInventoryMaterial::GetAllMaterials() const {
    // A copy, so that appending the glass does not lengthen paintMaterials itself. Three paints
    // and two kinds of glass give five entries, with the glass from index 3.
    Entries<CarDataMaterial> all = paintMaterials;
    all.insert(all.end(), glassMaterials.begin(), glassMaterials.end());
    return all;
}

void CarInventoryDecal::Describe(Fields& fields) {
    fields("defaultDecal", defaultDecal);
    fields("decals", decals);
}

std::shared_ptr<CarDataDecal> CarInventoryDecal::GetDecalByIdent(std::string_view ident) const {
    // There is no fallback to defaultDecal: a caller that wants it for an unknown ident has to
    // take it itself.
    return FindByIdent(decals, ident);
}

Entries<CarDataDecal> CarInventoryDecal::GetDecalsByGroup(std::string_view group) const {
    return Where(decals, [&](const CarDataDecal& decal) { return decal.group == group; });
}

void CarInventoryPerformanceClass::Describe(Fields& fields) {
    fields("performanceClasses", performanceClasses, Required);
}

Entries<CarDataPerformanceClass> CarInventoryPerformanceClass::GetPerformanceClassesOrderedByPr() const {
    // GetPerformanceClassWithPr relies on this order, so the bands may be authored in any other.
    return OrderedBy(performanceClasses, [](const CarDataPerformanceClass& band) { return band.minPr; });
}

std::shared_ptr<CarDataPerformanceClass> CarInventoryPerformanceClass::GetPerformanceClassWithPr(int pr) const {
    const Entries<CarDataPerformanceClass> bands = GetPerformanceClassesOrderedByPr();
    for (const auto& band : bands) {
        // The first band whose top reaches the rating wins; minPr matters only for the order. With
        // bands of 0 to 100 and 120 to 200, 80 and -5 get the first, while 110 lies in the gap and
        // gets the second.
        if (band->maxPr >= pr) return band;
    }
    // Reached when the rating is above every maxPr, such as 250 in that example, which gets the
    // band with the highest minPr. This needs at least one band, as back() is undefined on an
    // empty list.
    return bands.back();
}

}  // namespace vantrel
