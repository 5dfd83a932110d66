#pragma once

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/core/OrderedMap.h"
#include "engine/data/Object.h"
#include "engine/data/Value.h"

namespace vantrel {

struct CarConfig;

/// An opponent's car, written as what sets it apart from the catalogue's, so that it follows when that is retuned.
class MissionRival : public Asset {
public:
    ContentRef icon;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const std::shared_ptr<CarConfig>& Config() const { return _config; }

private:
    std::string _car;
    OrderedMap<std::string, int> _upgrades;  ///< The installed level of each.
    Value _look;                             ///< Fields of a `CarConfig`, laid over the car's default.
    std::shared_ptr<CarConfig> _config;
};

}  // namespace vantrel
