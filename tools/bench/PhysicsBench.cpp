/*
 * Times single physics steps with cars circling on hilly ground, in three states: cars alone, cars
 * with scenery, and scenery alone. Run builds the world up and then takes the cars away, so each
 * figure rests on what the steps before it left in place. The height field is shared by the
 * collider and by Above, which puts cars and scenery just over the ground, so AddHills must run
 * first.
 */
#include <chrono>

#include "engine/math/Noise.h"
#include "engine/math/Random.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/render/terrain/HeightField.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/driving/CarPhysics.h"
#include "kit/vehicle/Vehicle.h"
#include "tools/command/Command.h"
#include "tools/playtest/ShowCar.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {

class PhysicsBench : public Command {
public:
    int Run() override {
        GameDriver game;
        ProvingGround ground(game);
        AddHills();
        // The traffic is made of full cars too, which costs more than it needs to.
        for (int i = 0; i < RACE_CARS + TRAFFIC_CARS; ++i) {
            // Rows of six, 130 apart, beginning at 250. The last car, i = 25, stands in column 1
            // of row 4, at 380 and 770, well inside the side of 1200.
            const Vec2 place = Vec2(i % 6, i / 6) * CAR_SPACING + 250.f;
            CarPhysics& car = ProvingGround::MakeCar(ShowCar::FactoryConfig("meridian"), Above(place, 0.5f));
            car.isComputerCar = true;
            _cars.emplace_back(car);
        }
        // Waits only once all the cars exist, so that none is still being made ready when the
        // timing begins.
        for (const Ref<CarPhysics>& car : _cars) ground.WaitFor(*car);

        fmt::print("step_ms: {:.4f}\n", MeasureStep(game));
        AddScenery();
        fmt::print("step_scenery_ms: {:.4f}\n", MeasureStep(game));

        for (const Ref<CarPhysics>& car : _cars) car->GetNode().DestroyNow();
        // MeasureStep reaches through each of these references, so they must go with the cars.
        // With the list empty it times the steps alone.
        _cars.clear();
        // The scenery is still there, so this is compared with step_scenery_ms and not with
        // step_ms.
        fmt::print("step_without_cars_ms: {:.4f}\n", MeasureStep(game));
        return 0;
    }

private:
    static constexpr int RACE_CARS = 6, TRAFFIC_CARS = 20;
    static constexpr float SIDE = 1200, CAR_SPACING = 130;

    Vec3 Above(Vec2 place, float height) const { return {place.x, _field->HeightAt(place) + height, place.y}; }

    void AddHills() {
        constexpr int POINTS = 513;
        _field->size = {SIDE, 40, SIDE};
        _field->heights = Grid<float>(POINTS);
        for (int z = 0; z < POINTS; ++z) {
            // Dividing by 70 stretches the noise over many points, for smooth hills. Noise between
            // -1 and 1 gives heights from 0.1 to 0.9.
            for (int x = 0; x < POINTS; ++x)
                _field->heights.At(x, z) = 0.5f + 0.4f * Noise::Fractal(Vec2(x, z) / 70.f, 3);
        }
        Node::Create("Hills").Add<TerrainCollider>().SetField(_field);
    }

    /// As much as a stage has: 5000 trees, 400 triggers and 400 props that wait to be hit.
    void AddScenery() {
        // A fixed seed puts the scenery in the same places on each run, so that the figures can be
        // compared.
        Random random(1);
        for (int i = 0; i < 5800; ++i) {
            Node& node = Node::Create("Scenery");
            node.SetPosition(Above({random.Between(0, SIDE), random.Between(0, SIDE)}, 0.5f));
            // The last 400, from 5400 on, are the props. Without gravity they stay where they were
            // put, half a unit over the ground, until something hits them.
            if (i >= 5400) node.Add<RigidBody>().SetUsesGravity(false);
            if (i < 5000) {
                node.Add<CapsuleCollider>().SetShape(UP, 0.25f, 4);
            } else {
                // From 5000 to 5399 the boxes are triggers, and from 5400 on they are solid.
                node.Add<BoxCollider>().SetTrigger(i < 5400);
            }
        }
    }

    /// The cars circle. Frames run between the timed steps, so that the gearboxes work and the caches go cold.
    double MeasureStep(GameDriver& game) {
        constexpr int STEPS = 1000;
        std::chrono::duration<double, std::milli> elapsed{};
        for (int step = 0; step < STEPS; ++step) {
            for (size_t i = 0; i < _cars.size(); ++i) {
                _cars[i]->SetSteerInput(0.2f);
                // Full gas below the target speed and none from it on. The first six cars hold
                // about 120 km/h as racers, and the other twenty about 50 as traffic.
                _cars[i]->SetGasInput(_cars[i]->GetStats().speedometer.speedKMH() < (i < RACE_CARS ? 120 : 50) ? 1 : 0);
            }
            game.RunFrames();
            const auto start = std::chrono::steady_clock::now();
            Physics::Step();
            // Only the explicit step is added up; the frame run just before it is left out.
            elapsed += std::chrono::steady_clock::now() - start;
        }
        return elapsed.count() / STEPS;
    }

    std::shared_ptr<HeightField> _field = std::make_shared<HeightField>();
    std::vector<Ref<CarPhysics>> _cars;
};

REGISTER_COMMAND(PhysicsBench, "vantrel-bench", "physics",
                 "The time of a physics step with 26 cars driving over hills, without and with a stage's scenery");

}  // namespace vantrel
