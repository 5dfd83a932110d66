#pragma once

namespace vantrel {

class RoadNetwork;
class Scenery;
struct AuthoredTerrain;

/// What the roads call for by themselves.
namespace RoadFurniture {

/// Crossings in the towns, and a line to stop at in each mouth.
void PaintJunctions(const RoadNetwork& network, Scenery& scenery);
/// Outside tight bends, above drops and towards bridges, on the roads whose style has them.
void AddRails(const RoadNetwork& network, const AuthoredTerrain& terrain, Scenery& scenery);
void AddBridges(const RoadNetwork& network, const AuthoredTerrain& terrain, Scenery& scenery);

}  // namespace RoadFurniture
}  // namespace vantrel
