/*
 * Binds levels and snapshots to their data fields; a snapshot must name its levels.
 */
#include "engine/audio/MixSnapshot.h"

namespace vantrel {

REGISTER_TYPE(MixSnapshot);

void MixLevel::Describe(Fields& fields) {
    fields("volume", volume);
    fields("treble", treble);
}

void MixSnapshot::Describe(Fields& fields) {
    fields("levels", levels, Required);
}

}  // namespace vantrel
