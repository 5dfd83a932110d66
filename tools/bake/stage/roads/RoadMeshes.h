#pragma once

#include "tools/bake/stage/Scenery.h"
#include "tools/bake/stage/roads/RoadNetwork.h"

namespace vantrel {

/// Metres.
inline constexpr float PAVEMENT_WIDTH = 4;
inline constexpr float KERB_HEIGHT = 0.11f;

/// Builds what is driven on: carriageways, the mouths of junctions, pads, verges and pavements.
class RoadMeshes {
public:
    /// The material of each style is named `materialFolder`/style.
    RoadMeshes(const RoadNetwork& network, std::string materialFolder, Scenery& scenery);

    /// All the paving that lies on the ground, without its sides.
    const Shape& Bed() const { return _bed; }

    /// The material file that draws a style's markings.
    static Value MaterialOf(const RoadStyle& style);

private:
    struct Edge {
        Vec3 position;
        Vec3 outward;
        float distance;
    };

    void AddRoad(const Road& road);
    void AddMouth(const Mouth& mouth);
    void AddPad(const PadDesign& pad);
    void AddSide(const std::string& style, const Edge& from, const Edge& to);
    void AddSurface(const std::string& style, const Shape& shape);

    const RoadNetwork& _network;
    std::string _materialFolder;
    Scenery& _scenery;
    Shape _bed;
};

/// A stripe of paint between two points of a road's surface.
void PaintLine(Scenery& scenery, Vec3 from, Vec3 to, float width, Color color = {0.92f, 0.92f, 0.89f});

}  // namespace vantrel
