/*
 * Declares the catalogue of bodyworks, parts, paints and decals: an asset type for each list, or
 * for a few related ones, and CarInventory as the root that points to them. A caller starts at
 * CarInventory::instance(), follows a pointer to a list asset and asks it for one ident or for a
 * selection. The compatibility queries share one template in CarInventory, which puts the
 * bodywork's ident to each part in turn. The queries are const and hand out shared pointers or new
 * lists of them, so asking does not alter the lists.
 */
#pragma once

#include "game/car/catalogue/entries/CarDataBodywork.h"
#include "game/car/catalogue/entries/CarDataDecal.h"
#include "game/car/catalogue/entries/CarDataEngine.h"
#include "game/car/catalogue/entries/CarDataMaterial.h"
#include "game/car/catalogue/entries/CarDataPart.h"
#include "game/car/catalogue/entries/CarDataPerformanceClass.h"
#include "game/common/Lists.h"

namespace vantrel {

// One list for each kind of thing that a car is made of. A look-up gives null for an ident that is not listed. The
// entries are shared by the whole game and must not be changed.

class CarInventoryEngine : public Asset {
public:
    Entries<CarDataEngine> engines;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataEngine> GetEngineByIdent(std::string_view ident) const;
};

class CarInventoryBodywork : public Asset {
public:
    // Stands in for an unknown ident. Nothing here adds it to `bodyworks`, so it has to be listed
    // there as well to be found by ident.
    std::shared_ptr<CarDataBodywork> defaultBodywork;
    Entries<CarDataBodywork> bodyworks;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataBodywork> GetBodyworkByIdent(std::string_view ident) const;
    /// `ident` when it names a car, else that of the default car.
    std::string CheckBodyworkAndReturnDefaultIfNotExists(std::string_view ident) const;
    /// In the order in which the player unlocks them.
    Entries<CarDataBodywork> GetBodyworksOrderedByScroll() const;
    // Goes by the flag in the catalogue, whether or not the player owns the car.
    Entries<CarDataBodywork> GetAvailableBodyworks() const;
    // Depends on the player's saves as well as on the catalogue, so the answer can change from one
    // call to the next.
    Entries<CarDataBodywork> GetPurchasedBodyworks() const;
};

// Holds the four parts of a wheel in one asset. Rims, tires, calipers and discs are still separate
// choices, each with its own list, look-up and fit test.
class CarInventoryWheel : public Asset {
public:
    Entries<CarDataAlloyWheel> alloyWheels;
    Entries<CarDataTire> tires;
    Entries<CarDataBrakeCaliper> brakeCalipers;
    Entries<CarDataBrakeDisc> brakeDiscs;
    // Idents rather than entries, so a withdrawn tire can be named here without a place in
    // `tires`.
    std::vector<std::string> oldTireIdents;  ///< Withdrawn from sale, and refunded.

    void Describe(Fields& fields) override;

    // Each look-up searches its own list: a tire's ident gives null here unless a rim has the same
    // one.
    std::shared_ptr<CarDataAlloyWheel> GetAlloyWheelByIdent(std::string_view ident) const;
    std::shared_ptr<CarDataTire> GetTireByIdent(std::string_view ident) const;
    std::shared_ptr<CarDataBrakeCaliper> GetBrakeCaliperByIdent(std::string_view ident) const;
    std::shared_ptr<CarDataBrakeDisc> GetBrakeDiscByIdent(std::string_view ident) const;

    // Takes no account of the bodywork; the Compatible queries below do.
    Entries<CarDataAlloyWheel> GetAlloyWheelsByGroup(std::string_view group) const;
    Entries<CarDataAlloyWheel> GetAlloyWheelsByAssetPackName(std::string_view packName) const;
    Entries<CarDataAlloyWheel> GetCompatibleAlloyWheelsByGroup(std::string_view group,
                                                               std::string_view bodyworkIdent) const;
    // The same rims as from GetCompatibleAlloyWheelsByGroup, sorted by stars and then by player
    // level.
    Entries<CarDataAlloyWheel> GetCompatibleAlloyWheelsByGroupOrderedByUnlockLevel(
        std::string_view group, std::string_view bodyworkIdent) const;
    Entries<CarDataTire> GetCompatibleTires(std::string_view bodyworkIdent) const;
    Entries<CarDataBrakeCaliper> GetCompatibleBrakeCalipers(std::string_view bodyworkIdent) const;
    Entries<CarDataBrakeDisc> GetCompatibleBrakeDiscs(std::string_view bodyworkIdent) const;
};

class CarInventorySpoiler : public Asset {
public:
    Entries<CarDataSpoiler> spoilers;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataSpoiler> GetSpoilerByIdent(std::string_view ident) const;
    Entries<CarDataSpoiler> GetCompatibleSpoilers(std::string_view bodyworkIdent) const;
};

class CarInventoryMuffler : public Asset {
public:
    Entries<CarDataMuffler> mufflers;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataMuffler> GetMufflerByIdent(std::string_view ident) const;
    Entries<CarDataMuffler> GetCompatibleMufflers(std::string_view bodyworkIdent) const;
};

class CarInventorySplitter : public Asset {
public:
    Entries<CarDataSplitter> splitters;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataSplitter> GetSplitterByIdent(std::string_view ident) const;
    Entries<CarDataSplitter> GetCompatibleSplitters(std::string_view bodyworkIdent) const;
};

class CarInventoryRearDiffuser : public Asset {
public:
    Entries<CarDataRearDiffuser> rearDiffusers;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataRearDiffuser> GetRearDiffuserByIdent(std::string_view ident) const;
    Entries<CarDataRearDiffuser> GetCompatibleRearDiffusers(std::string_view bodyworkIdent) const;
};

class CarInventoryHeadlight : public Asset {
public:
    Entries<CarDataHeadlight> headlights;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataHeadlight> GetHeadlightByIdent(std::string_view ident) const;
    Entries<CarDataHeadlight> GetCompatibleHeadlights(std::string_view bodyworkIdent) const;
};

// Independent of the headlights: nothing here ties a tail light to a matching headlight, so each
// is looked up and tested for fit on its own.
class CarInventoryTailLight : public Asset {
public:
    Entries<CarDataTailLight> tailLights;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataTailLight> GetTailLightByIdent(std::string_view ident) const;
    Entries<CarDataTailLight> GetCompatibleTailLights(std::string_view bodyworkIdent) const;
};

class CarInventoryLicensePlate : public Asset {
public:
    Entries<CarDataLicensePlate> licensePlates;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataLicensePlate> GetLicensePlateByIdent(std::string_view ident) const;
    Entries<CarDataLicensePlate> GetCompatibleLicensePlates(std::string_view bodyworkIdent) const;
};

class CarInventoryMaterial : public Asset {
public:
    Entries<CarDataMaterial> paintMaterials;
    // Kept apart from the paints so that a look-up can be limited to one kind; GetMaterialByIdent
    // covers both.
    Entries<CarDataMaterial> glassMaterials;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataMaterial> GetPaintMaterialByIdent(std::string_view ident) const;
    std::shared_ptr<CarDataMaterial> GetGlassMaterialByIdent(std::string_view ident) const;
    std::shared_ptr<CarDataMaterial> GetMaterialByIdent(std::string_view ident) const;
    /// The paints, then the glass.
    Entries<CarDataMaterial> GetAllMaterials() const;
};

class CarInventoryDecal : public Asset {
public:
    // Held beside the list, not in it: GetDecalByIdent searches `decals` alone.
    std::shared_ptr<CarDataDecal> defaultDecal;
    Entries<CarDataDecal> decals;

    void Describe(Fields& fields) override;

    std::shared_ptr<CarDataDecal> GetDecalByIdent(std::string_view ident) const;
    Entries<CarDataDecal> GetDecalsByGroup(std::string_view group) const;
};

class CarInventoryPerformanceClass : public Asset {
public:
    // Bands of ratings, each with a minPr and a maxPr. The order does not matter, since the
    // queries sort a copy, but GetPerformanceClassWithPr needs at least one entry.
    Entries<CarDataPerformanceClass> performanceClasses;

    void Describe(Fields& fields) override;

    Entries<CarDataPerformanceClass> GetPerformanceClassesOrderedByPr() const;
    /// Never null: a rating outside every band gets the nearest class.
    std::shared_ptr<CarDataPerformanceClass> GetPerformanceClassWithPr(int pr) const;
};

/// The car catalogue.
class CarInventory : public Asset {
public:
    // Describe marks this pointer and the twelve below it as Required.
    std::shared_ptr<CarInventoryEngine> engines;
    std::shared_ptr<CarInventoryBodywork> bodyworks;
    std::shared_ptr<CarInventoryWheel> wheels;
    std::shared_ptr<CarInventorySpoiler> spoilers;
    std::shared_ptr<CarInventoryMuffler> mufflers;
    std::shared_ptr<CarInventorySplitter> splitters;
    std::shared_ptr<CarInventoryRearDiffuser> rearDiffusers;
    std::shared_ptr<CarInventoryHeadlight> headlights;
    std::shared_ptr<CarInventoryTailLight> tailLights;
    std::shared_ptr<CarInventoryLicensePlate> licensePlates;
    std::shared_ptr<CarInventoryMaterial> materials;
    std::shared_ptr<CarInventoryDecal> decals;
    std::shared_ptr<CarInventoryPerformanceClass> performanceClasses;

    // Asks Assets for the catalogue at each call; no pointer to it is kept in this class.
    static const CarInventory& instance();

    // Static, so that the list assets can use it without a pointer back to the root. Part follows
    // from the list passed in and has to be a kind of CarDataPart, as the test takes each entry as
    // one. The result keeps the exact type: if two of five tires accept the bodywork, a list of
    // two tires comes back. The ident is not checked against the known bodyworks, only handed to
    // each part.
    template <class Part>
    static Entries<Part> GetCompatibleParts(std::string_view bodyworkIdent, const Entries<Part>& parts) {
        return Where(parts, [&](const CarDataPart& part) { return part.IsBodyworkCompatible(bodyworkIdent); });
    }

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
