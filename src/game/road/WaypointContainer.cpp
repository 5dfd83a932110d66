#include "game/road/WaypointContainer.h"

namespace vantrel {

REGISTER_TYPE(WaypointContainer);

void WaypointContainer::Describe(Fields& fields) {
    fields("isOneWay", isOneWay);
}

}  // namespace vantrel
