/*
 * Lists the kinds of side mission, with `None` for unset data.
 */
#pragma once

namespace vantrel {

enum class SideMissionType { None, SpeedRadar, Jump, Looping, VerticalJump };

}  // namespace vantrel
