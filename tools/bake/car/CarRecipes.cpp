/*
 * Bakes cars and rims from recipe data into GLB models. Each recipe's Describe fills its fields
 * first, and Bake then builds from them and writes the results through the oven.
 */
#include "tools/bake/Recipe.h"
#include "tools/bake/car/CarBody.h"
#include "tools/bake/car/Rim.h"

namespace vantrel {

/// Makes models/cars/NAME.glb, after the name of its file, and on request models/traffic/NAME.glb.
class CarBodyRecipe : public Recipe {
public:
    void Describe(Fields& fields) override {
        _body.Describe(fields);
        fields("isTrafficToo", _isTrafficToo);
    }

    void Bake(Oven& oven) override {
        const Value kinds = oven.ReadYaml("recipes/cars/_Fixtures.yaml");
        // Gives each fixture the parts listed under its kind in the shared file. This has to come
        // before Build, which works on the same _body.
        for (BodyFixture& fixture : _body.fixtures) ReadValue(fixture.parts, kinds.At(fixture.kind));
        oven.Write(fmt::format("models/cars/{}.glb", oven.Name()), WriteGlb(_body.Build()));
        if (_isTrafficToo) oven.Write(fmt::format("models/traffic/{}.glb", oven.Name()), WriteGlb(_body.BuildSimple()));
    }

private:
    CarBody _body;
    bool _isTrafficToo = false;
};

class RimRecipe : public Recipe {
public:
    void Describe(Fields& fields) override { fields("rims", _rims, Required); }

    void Bake(Oven& oven) override {
        // The key is the output path itself, so one recipe can write many rims.
        for (const auto& [path, rim] : _rims) oven.Write(path, WriteGlb(rim.Build()));
    }

private:
    OrderedMap<std::string, Rim> _rims;
};

REGISTER_RECIPE(CarBodyRecipe);
REGISTER_RECIPE(RimRecipe);

}  // namespace vantrel
