#include "game/services/packs/CustomAsset.h"

#include "game/services/packs/CustomAssetManager.h"

namespace vantrel {

void CustomAsset::Describe(Fields& fields) {
    fields("asset", asset);
    fields("pack", pack);
}

// Built-in content is settled without touching the manager; content in a pack needs its instance
// to exist.
bool CustomAsset::IsDownloaded() const {
    return !IsPackNonEmpty() || CustomAssetManager::instance->IsPackDownloaded(pack);
}

}  // namespace vantrel
