#pragma once

#include <memory>

#include "game/car/catalogue/config/CarConfigModel.h"

namespace vantrel {

class CarModelWheel;
class Template;

struct WheelTemplates {
    std::shared_ptr<Template> alloyWheel;
    std::shared_ptr<Template> tire;
    std::shared_ptr<Template> brakeCaliper;
    std::shared_ptr<Template> brakeDisc;
};

/// Puts the four parts into an empty wheel, at the configured sizes, as a wheel for the right side.
void AssembleWheel(CarModelWheel& wheel, const WheelTemplates& parts, const CarConfigModelWheel& config);

}  // namespace vantrel
