#pragma once

#include <string>

#include "engine/content/Content.h"

namespace vantrel {

/// Content that may lie in a downloadable pack.
struct CustomAsset {
    ContentRef asset;
    std::string pack;  ///< Empty when it is built in.

    void Describe(Fields& fields);

    bool IsDownloaded() const;
    bool IsPackNonEmpty() const { return !pack.empty(); }
    const std::string& GetNonNullPack() const { return pack; }
};

}  // namespace vantrel
