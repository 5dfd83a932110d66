/*
 * Computes a rating from a car's tune, looks up the performance class that covers it, and shows
 * both. The colour, the symbol and the number come from the same rating, so they agree until the
 * tune changes and SetCarConfig is called again.
 */
#include "game/garage/widgets/UIPerformanceClass.h"

#include "engine/ui/ImageBox.h"
#include "engine/ui/Label.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"

namespace vantrel {

REGISTER_TYPE(UIPerformanceClass);

void UIPerformanceClass::Describe(Fields& fields) {
    fields("frame", frame, Required);
    fields("textClass", textClass, Required);
    fields("textPr", textPr, Required);
}

void UIPerformanceClass::SetCarConfig(const CarConfigTune& tune) {
    const int rating = CarTuneLoader::CalcPerformance(tune);
    const auto band = CarInventory::instance().performanceClasses->GetPerformanceClassWithPr(rating);
    frame->color = band->color;
    textClass->SetText(std::string(band->GetSymbol()));
    textPr->SetText(std::to_string(rating));
}

}  // namespace vantrel
