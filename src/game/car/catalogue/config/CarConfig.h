#pragma once

#include <memory>

#include "game/car/catalogue/config/CarConfigDecal.h"
#include "game/car/catalogue/config/CarConfigModel.h"
#include "game/car/catalogue/config/CarConfigTune.h"

namespace vantrel {

/// One car as it is set up. A car's loaders share the three halves with the record that they came from, so the garage
/// edits one in place and asks its loader to build again. The fields' names are the keys of the saves.
struct CarConfig {
    std::shared_ptr<CarConfigModel> model;
    std::shared_ptr<CarConfigDecal> decal;
    std::shared_ptr<CarConfigTune> tune;

    void Describe(Fields& fields);
};

}  // namespace vantrel
