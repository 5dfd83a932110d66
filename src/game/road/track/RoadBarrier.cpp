#include "game/road/track/RoadBarrier.h"

namespace vantrel {

REGISTER_TYPE(RoadBarrier);

void RoadBarrier::Describe(Fields& fields) {
    fields("width", width);
}

}  // namespace vantrel
