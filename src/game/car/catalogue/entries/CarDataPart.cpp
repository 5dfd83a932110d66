/*
 * Registers every kind of part and describes them in layers: the shared members first, then those
 * of the kind.
 */
#include "game/car/catalogue/entries/CarDataPart.h"

#include "game/common/Lists.h"

namespace vantrel {

REGISTER_TYPE(CarDataAlloyWheel);
REGISTER_TYPE(CarDataTire);
REGISTER_TYPE(CarDataBrakeCaliper);
REGISTER_TYPE(CarDataBrakeDisc);
REGISTER_TYPE(CarDataSpoiler);
REGISTER_TYPE(CarDataMuffler);
REGISTER_TYPE(CarDataSplitter);
REGISTER_TYPE(CarDataRearDiffuser);
REGISTER_TYPE(CarDataHeadlight);
REGISTER_TYPE(CarDataTailLight);
REGISTER_TYPE(CarDataLicensePlate);

void CarDataPart::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("icon", icon);
    fields("purchaseConfig", purchaseConfig);
    fields("incompatibleBodyworks", incompatibleBodyworks);
}

// The list names the exceptions, so a part with an empty list fits every car.
bool CarDataPart::IsBodyworkCompatible(std::string_view bodyworkIdent) const {
    return !Contains(incompatibleBodyworks, bodyworkIdent);
}

void CarDataAlloyWheel::Describe(Fields& fields) {
    CarDataPart::Describe(fields);
    fields("group", group);
    fields("customAsset", customAsset);
}

// The kinds derived from this add no members and share this method, yet each is registered as a
// type of its own.
void CarDataBuiltInPart::Describe(Fields& fields) {
    CarDataPart::Describe(fields);
    fields("asset", asset, Required);
}

}  // namespace vantrel
