#pragma once

#include <memory>
#include <string_view>

#include "tools/playtest/GameDriver.h"

namespace vantrel {

class Node;
struct CarConfig;

/// Cars without physics, built by the game's own loaders, for previews and tests.
namespace ShowCar {

/// A copy of the catalogue's. Throws `PlayError` when it has no such car.
CarConfig FactoryConfig(std::string_view carIdent);

/// Adds the wide kit, big wheels, a part of every kind, two paints, vinyls and a plate text. Successive variants go
/// through the catalogue.
void Dress(CarConfig& config, int variant);

/// Runs frames until the car stands at the origin with its vinyls. Its loaders share `config`.
Node& Assemble(GameDriver& game, const CarConfig& config, bool isEditable = false);
/// Runs the model loader again, to its end.
void Reassemble(GameDriver& game, Node& car);

void SwitchLampsOn(Node& car);
/// Does to it what a mission does to a computer's car.
void Optimize(GameDriver& game, Node& car);

}  // namespace ShowCar

}  // namespace vantrel
