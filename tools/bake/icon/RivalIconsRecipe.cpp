/*
 * Puts each rival's car into one lit studio scene, captures it at 384 by 192 and writes the PNG to
 * the icon path that the rival's own data names.
 */
#include "engine/content/Assets.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Template.h"
#include "game/car/catalogue/config/CarConfig.h"
#include "game/car/model/CarScreenshot.h"
#include "game/missions/data/MissionRival.h"
#include "tools/bake/Recipe.h"
#include "tools/playtest/ShowCar.h"

namespace vantrel {

/// The missions' opponents in their own paint.
class RivalIconsRecipe : public PictureRecipe {
public:
    void Describe(Fields& fields) override { fields("rivals", _rivals, Required); }

    void Bake(Oven& oven) override {
        // Set up once, ahead of the loop, so that all the cars stand in the same light.
        Instantiate(Assets::Require<Template>("templates/lighting/Studio.yaml"));
        for (const std::string& path : _rivals) {
            // Reading it here has the picture taken again when it changes.
            oven.Read(path);
            const auto rival = Assets::Require<MissionRival>(path);
            Node& car = ShowCar::Assemble(oven.Game(), *rival->Config());
            oven.Write(rival->icon.path,
                       car.InChildren<CarScreenshot>()->CaptureToTexture(384, 192)->image.EncodePng());
            // The studio outlives the loop, so a car left standing would show up in the next
            // rival's picture as well.
            car.DestroyNow();
        }
    }

private:
    std::vector<std::string> _rivals;
};

REGISTER_RECIPE(RivalIconsRecipe);

}  // namespace vantrel
