#include "tools/bake/Recipe.h"
#include "tools/bake/model/ModelDesign.h"

namespace vantrel {

/// Models that are put together from parts, by the path of each.
class ModelRecipe : public Recipe {
public:
    void Describe(Fields& fields) override { fields("models", _models, Required); }

    void Bake(Oven& oven) override {
        for (const auto& [path, design] : _models) oven.Write(path, WriteGlb(design.Build()));
    }

private:
    OrderedMap<std::string, ModelDesign> _models;
};

REGISTER_RECIPE(ModelRecipe);

}  // namespace vantrel
