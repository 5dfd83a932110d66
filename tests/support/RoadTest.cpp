/*
 * Sets up roads, cars and templates for driving tests. Blocks describes the road graph and
 * LoadRoads turns it into a live scene; cars are put on the proving ground separately, so a test
 * can have them without roads.
 */
#include "tests/support/RoadTest.h"

#include "engine/content/Assets.h"
#include "engine/data/Documents.h"
#include "engine/scene/Template.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/driving/CarPhysics.h"
#include "game/road/WaypointSystem.h"
#include "tools/playtest/ShowCar.h"

namespace vantrel {

std::shared_ptr<RoadGraph> RoadTest::Blocks() {
    auto graph = std::make_shared<RoadGraph>();
    graph->kerbRadius = 6;
    // Stretches name these points by index. Point 1, at (200, 0), meets stretches to 0, 2, 4 and
    // 6, which makes a crossroads; 7 and 8 form a road joined to nothing else.
    for (const Vec2 place :
         {Vec2(0, 0), {200, 0}, {400, 0}, {0, 300}, {200, 300}, {400, 300}, {200, -100}, {1000, 0}, {1000, 100}})
        graph->points.push_back({{place.x, 0, place.y}, 12});
    for (const Int2 ends : {Int2(0, 1), {1, 2}, {3, 4}, {4, 5}, {0, 3}, {1, 4}, {2, 5}, {1, 6}, {7, 8}})
        graph->stretches.push_back({.points = {ends.x, ends.y}});
    return graph;
}

WaypointSystem& RoadTest::LoadRoads() {
    // JSON is also valid YAML flow syntax, so the graph can be embedded in the scene's text.
    LoadScene(fmt::format("nodes: [{{name: Roads, WaypointSystem: {{graph: {}}}}}]", ToJson(WriteValue(*Blocks()))));
    // Frames run before the instance is read.
    game.RunFrames();
    return *WaypointSystem::instance;
}

CarPhysics& RoadTest::AddCar(Vec3 position, float yaw) {
    CarPhysics& car = ProvingGround::MakeCar(ShowCar::FactoryConfig("pika"), position);
    car.isComputerCar = true;
    car.SetRotation(FromEuler(0, yaw, 0), true);
    ground.WaitFor(car);
    car.EnableUserInput(false);
    game.RunFor(0.3);
    return car;
}

CarPhysics& RoadTest::AddPlayer(Vec3 position, float yaw) {
    // AddCar builds this car too, so it also starts with isComputerCar set and user input off.
    CarPhysics::player = AddCar(position, yaw);
    return *CarPhysics::player;
}

Node& RoadTest::Place(const std::string& templatePath, Vec3 position, float yaw) {
    return Instantiate(Assets::Require<Template>(templatePath), position, FromEuler(0, yaw, 0));
}

}  // namespace vantrel
