#pragma once

#include <string>

#include "engine/content/Content.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// Holds the content that a node shows, one load for each named slot, until the slot is reused or the node destroyed.
class ContentLoader : public Component {
public:
    static bool IsAssetReferenceValid(const ContentRef& reference) { return !reference.empty(); }

    /// Wait for the handle, but leave releasing it to the loader.
    template <class T>
    ContentHandleOf<T> LoadAsset(const ContentRef& reference, const std::string& group) {
        ContentHandleOf<T> handle = Content::Load<T>(reference);
        Hold(handle, group);
        return handle;
    }

    void ReleaseAndRemoveGroup(std::string_view group);

private:
    void OnDestroy() override;
    void Hold(const ContentHandle& handle, const std::string& group);

    OrderedMap<std::string, ContentHandle> _assets;
};

}  // namespace vantrel
