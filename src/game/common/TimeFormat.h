#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace vantrel {

// Times are cut, never rounded up: a lap of 59.9999 s was not a minute.

namespace FormatUtil {

/// "1:23.456".
std::string FormatTime(float seconds);
/// "1:23".
std::string FormatShortTime(float seconds);

}  // namespace FormatUtil

namespace TimeUtil {

/// "01:23.4".
std::string FormatTime(float seconds);
/// "5h 7m", or "7m 3s" under an hour. Whole days are left out.
std::string FormatTriggerTime(Duration remaining);

}  // namespace TimeUtil

}  // namespace vantrel
