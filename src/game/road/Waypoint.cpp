#include "game/road/Waypoint.h"

#include "game/road/WaypointContainer.h"

namespace vantrel {

REGISTER_TYPE(Waypoint);

void Waypoint::Describe(Fields& fields) {
    fields("containers", containers);
}

}  // namespace vantrel
