/*
 * Gives tests a car from the catalogue that they can change and assemble again. A test edits
 * `config` or fills it with Choose, then Build makes `car` from it; Rebuild and the accessors
 * dereference `car` and the model unchecked, so they may be used only after Build.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/ShowCar.h"

namespace vantrel {

/// A car of the real catalogue, without physics.
class ShownCar : public EngineTest {
protected:
    ShownCar() { game.MountPacks(); }

    void Choose(std::string_view ident) { config = ShowCar::FactoryConfig(ident); }
    /// Of `config`, or of the default car as delivered.
    void Build(bool isEditable = false) {
        // An empty `config` is the sign that the test chose nothing, so a choice made earlier is
        // never overwritten.
        if (!config.model) Choose("pika");
        car = ShowCar::Assemble(game, config, isEditable);
    }
    void Rebuild() { ShowCar::Reassemble(game, *car); }

    CarModelLoader& Loader() const { return *car->Get<CarModelLoader>(); }
    CarModel& Model() const { return *Loader().loadedModel(); }
    CarModelBodywork& Body() const { return *Model().bodywork; }

    CarConfig config;
    Ref<Node> car;
};

}  // namespace vantrel
