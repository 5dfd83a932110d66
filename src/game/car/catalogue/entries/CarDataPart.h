#pragma once

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "game/economy/currency/PurchaseConfig.h"
#include "game/services/packs/CustomAsset.h"

namespace vantrel {

/// Something that can be bought for a car.
class CarDataPart : public Asset {
public:
    std::string ident;  ///< Unique among the parts of every kind, because purchases are saved by it.
    ContentRef icon;
    PurchaseConfig purchaseConfig;
    std::vector<std::string> incompatibleBodyworks;

    void Describe(Fields& fields) override;

    bool IsBodyworkCompatible(std::string_view bodyworkIdent) const;
};

/// A rim.
class CarDataAlloyWheel : public CarDataPart {
public:
    std::string group;  ///< The garage shows each group as one list.
    CustomAsset customAsset;

    void Describe(Fields& fields) override;
};

/// A part that never lies in a pack.
class CarDataBuiltInPart : public CarDataPart {
public:
    ContentRef asset;  ///< A template; for the lamps, the material of their glass.

    void Describe(Fields& fields) override;
};

class CarDataTire : public CarDataBuiltInPart {};
class CarDataBrakeCaliper : public CarDataBuiltInPart {};
class CarDataBrakeDisc : public CarDataBuiltInPart {};
class CarDataSpoiler : public CarDataBuiltInPart {};
class CarDataMuffler : public CarDataBuiltInPart {};
class CarDataSplitter : public CarDataBuiltInPart {};
class CarDataRearDiffuser : public CarDataBuiltInPart {};
class CarDataHeadlight : public CarDataBuiltInPart {};
class CarDataTailLight : public CarDataBuiltInPart {};
class CarDataLicensePlate : public CarDataBuiltInPart {};

}  // namespace vantrel
