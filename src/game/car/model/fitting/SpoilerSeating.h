#pragma once

namespace vantrel {

class CarModelBodywork;
class CarModelSpoiler;

/// Scales a spoiler to the body, whose child it is, and lets it down until both ends of its feet stand on the boot lid.
/// It stays high above the car if the lid is not below it.
void SeatSpoiler(CarModelSpoiler& spoiler, const CarModelBodywork& bodywork);

}  // namespace vantrel
