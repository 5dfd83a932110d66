/*
 * Drives a table of manoeuvres with one car after another on a single proving ground, and prints
 * the figures with a row for each figure and a column for each car. Run picks the cars and adds
 * the heads of a column, and Drive then adds that car's cells underneath. Rows only grow at their
 * right end, so the work must go car by car, and the table is printed once the last car is done. A
 * figure out of range is marked in its cell and makes the command return 1.
 */
#include "engine/core/OrderedMap.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/catalogue/tune/CarTuneLoader.h"
#include "tools/command/Command.h"
#include "tools/playtest/ShowCar.h"
#include "tools/playtest/driving/Manoeuvres.h"
#include "tools/playtest/driving/ProvingGround.h"

namespace vantrel {

class HandlingBench : public Command {
public:
    void Declare(CommandLine& options) override {
        options.Option("--car", _cars, "The idents of the cars; by default all");
        options.Option("--only", _only, "Only the manoeuvres whose names contain this");
        options.Flag("--upgraded", _isUpgraded, "With every upgrade at its top level");
        options.Flag("--trace", _printsTrace, "Also prints the path of each manoeuvre, for plotting");
        options.Option("--fps", _frameRate, "Frames a second");
    }

    int Run() override {
        GameDriver game({.frameDuration = 1.0 / _frameRate});
        ProvingGround ground(game);
        if (_cars.empty()) {
            for (const auto& bodywork : CarInventory::instance().bodyworks->bodyworks) _cars.push_back(bodywork->ident);
        }

        for (const std::string& ident : _cars) {
            CarConfig config = ShowCar::FactoryConfig(ident);
            if (_isUpgraded) config.tune = CarTuneLoader::CreateMaxConfigTune(ident);
            // Each head takes ten characters, nine padded and a space, to stand over the cells
            // from Drive. An ident of more than nine characters pushes the later columns out of
            // line.
            _rows[""] += fmt::format("{:>9} ", ident);
            _rows["rating"] += fmt::format("{:9} ", CarTuneLoader::CalcPerformance(*config.tune));
            _rows["power_hp"] += fmt::format("{:9.0f} ", CarTuneLoader::CalcMaxPower(*config.tune).HP());
            ground.UseCar(config);
            for (const Manoeuvre& manoeuvre : Manoeuvre::All()) {
                // Without --only the text looked for is empty, which is found in any name, so the
                // whole table is driven.
                if (std::string_view(manoeuvre.name).find(_only) != std::string_view::npos) Drive(ground, manoeuvre);
            }
        }

        for (const auto& [name, row] : _rows) fmt::print("{:30}{}\n", name, row);
        return _missCount > 0;
    }

private:
    void Drive(ProvingGround& ground, const Manoeuvre& manoeuvre) {
        ground.Reset();
        for (const Measurement& figure : manoeuvre.drive(ground)) {
            // Nine characters for the number and one for the mark, so a figure that misses its
            // range keeps the columns straight.
            _rows[manoeuvre.name + ("." + figure.name)] +=
                fmt::format("{:9.2f}{}", figure.value, figure.IsMet() ? ' ' : '!');
            _missCount += !figure.IsMet();
        }
        // The path is printed at once, so with --trace these lines come before the table.
        if (!_printsTrace) return;
        for (const ProvingGround::Sample& sample : ground.Trace()) {
            fmt::print("{} time {:.2f} at {:.2f} {:.2f} {:.2f} heading {:.1f} kmh {:.1f} slide {:.1f}\n",
                       manoeuvre.name, sample.time, sample.position.x, sample.position.y, sample.position.z,
                       sample.heading, sample.kmh, sample.slideAngle);
        }
    }

    std::vector<std::string> _cars;
    std::string _only;
    bool _isUpgraded = false;
    bool _printsTrace = false;
    int _frameRate = 60;
    OrderedMap<std::string, std::string> _rows;
    int _missCount = 0;
};

REGISTER_COMMAND(HandlingBench, "vantrel-bench", "handling",
                 "Drives the table of manoeuvres with each car, and marks the figures that are out of range with !");

}  // namespace vantrel
