/*
 * Describes a performance class, and takes its symbol from the enum name of `type`, so `ident` has
 * no effect on it.
 */
#include "game/car/catalogue/entries/CarDataPerformanceClass.h"

#include "engine/data/Fields.h"

namespace vantrel {

void CarDataPerformanceClass::Describe(Fields& fields) {
    fields("ident", ident, Required);
    fields("type", type);
    fields("minPr", minPr);
    fields("maxPr", maxPr);
    fields("color", color);
}

std::string_view CarDataPerformanceClass::GetSymbol() const {
    return EnumName(type);
}

}  // namespace vantrel
