#pragma once

namespace vantrel {

/// How the player steers.
enum class ControllerType { Digital, Analog, SteeringWheel, Gyroscope };

}  // namespace vantrel
