/*
 * Lists what a stage's atlas holds, or poses along one of its roads. Declare binds the options to
 * the members; Run mounts the packs, reads the atlas, and prints roads and places or, when a road
 * is named, a row of points along it. Places and road points both go through Print, so they share
 * one layout.
 */
#include "engine/content/Assets.h"
#include "game/world/stages/StageAtlas.h"
#include "tools/command/Command.h"
#include "tools/playtest/GameDriver.h"

namespace vantrel {
namespace {

void Print(const std::string& name, const StageAtlas::Place& place) {
    fmt::print("{:<28} position: [{:.1f}, {:.2f}, {:.1f}]  yaw: {:.0f}\n", name, place.position.x, place.position.y,
               place.position.z, ToEuler(place.rotation).y);
}

class WhereCommand : public Command {
public:
    void Declare(CommandLine& line) override {
        line.Option("stage", _stage, "The stage's name");
        line.Require("stage");
        line.Option("--road", _road, "List points along this road instead");
        line.Option("--every", _spacing, "Metres between them");
    }

    int Run() override {
        GameDriver game;
        game.MountPacks();
        const auto atlas = Assets::Require<StageAtlas>(fmt::format("catalogues/stages/{}/Atlas.yaml", _stage));
        if (_road.empty()) {
            for (const auto& [name, road] : atlas->roads) {
                fmt::print("{:<28} {:.0f} m long, {} m wide\n", name, road.length, road.width);
            }
            for (const auto& [name, place] : atlas->places) Print(name, place);
            return 0;
        }
        const StageAtlas::Road* road = atlas->roads.Find(_road);
        if (!road) throw std::runtime_error(fmt::format("there is no road \"{}\"", _road));
        // Steps in whole metres and stops at or before the road's end: 120.6 m at the default
        // spacing prints 0, 50 and 100. A spacing of zero or less counts as 1, as the loop would
        // not advance otherwise.
        for (int distance = 0; distance <= FloorToInt(road->length); distance += std::max(_spacing, 1)) {
            Print(fmt::format("{} m", distance), road->At(static_cast<float>(distance)));
        }
        return 0;
    }

private:
    std::string _stage, _road;
    int _spacing = 50;
};

}  // namespace

REGISTER_COMMAND(WhereCommand, "vantrel-bake", "where", "Lists the roads and places of a stage");

}  // namespace vantrel
