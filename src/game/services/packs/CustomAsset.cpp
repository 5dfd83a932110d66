#include "game/services/packs/CustomAsset.h"

namespace vantrel {

void CustomAsset::Describe(Fields& fields) {
    fields("asset", asset);
    fields("pack", pack);
}

}  // namespace vantrel
