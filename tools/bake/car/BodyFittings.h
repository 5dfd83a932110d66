#pragma once

#include "tools/bake/car/BodyForm.h"

/// What every body has besides its shell.
namespace vantrel {

inline constexpr float EXHAUST_RADIUS = 0.046f;

/// The dashboard, floor, seats and steering wheel.
void AddInterior(ShapesByMaterial& slots, const BodyForm& form);
/// The recipe's own parts and fixtures.
void AddParts(ShapesByMaterial& slots, const BodyForm& form);
void AddMirrors(ShapesByMaterial& slots, const BodyForm& form);
void AddWipers(ShapesByMaterial& slots, const BodyForm& form);
void AddExhausts(ShapesByMaterial& slots, const BodyForm& form);

/// A few dozen points round the body, clear of kerbs and ramps.
Shape BuildCollider(const BodyForm& form);
/// The piece of deck or roof that a spoiler stands on.
Shape BuildSpoilerSurface(const BodyForm& form);

}  // namespace vantrel
