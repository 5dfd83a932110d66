#include "tools/bake/Recipe.h"

namespace vantrel {

/// Copies a font from its Debian package to fonts/NAME.ttf, with the package's licence beside it.
class FontRecipe : public Recipe {
public:
    void Describe(Fields& fields) override {
        fields("name", _name, Required);
        fields("file", _file, Required);
        fields("package", _package, Required);
    }

    void Bake(Oven& oven) override {
        oven.Write("fonts/" + _name + ".ttf", oven.Read("/usr/share/fonts/truetype/" + _file));
        oven.Write("fonts/" + _name + ".licence.txt", oven.Read("/usr/share/doc/" + _package + "/copyright"));
    }

private:
    std::string _name, _file, _package;
};

REGISTER_RECIPE(FontRecipe);

}  // namespace vantrel
