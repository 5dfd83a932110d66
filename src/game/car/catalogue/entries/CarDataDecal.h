#pragma once

#include <string>

#include "engine/content/Content.h"

namespace vantrel {

/// A picture for vinyls.
class CarDataDecal : public Asset {
public:
    std::string ident;
    std::string group;  ///< The garage shows each group as one list.
    ContentRef asset;   ///< A texture.
    ContentRef icon;
    bool mirrorWhenSimmetry = false;  ///< Flipped on the far side, so that it points the same way along the car.
    bool isColored = false;           ///< Has colours of its own, which a layer should leave white.

    void Describe(Fields& fields) override;
};

}  // namespace vantrel
