/*
 * Releases held content when its group is removed, replaced by a newer load, or the component is
 * destroyed.
 */
#include "game/common/ContentLoader.h"

namespace vantrel {

REGISTER_TYPE(ContentLoader);

void ContentLoader::ReleaseAndRemoveGroup(std::string_view group) {
    if (const ContentHandle* held = _assets.Find(group)) held->Release();
    _assets.Remove(group);
}

void ContentLoader::OnDestroy() {
    for (const auto& [group, handle] : _assets) handle.Release();
    _assets.clear();
}

void ContentLoader::Hold(const ContentHandle& handle, const std::string& group) {
    // The slot already has the new handle when the old one is released.
    std::exchange(_assets[group], handle).Release();
}

}  // namespace vantrel
