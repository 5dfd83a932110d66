/*
 * Photographs cars, parts and finishes in a studio scene and writes the pictures to the
 * catalogue's icon paths or to a given output. Cars go through their own screenshot component;
 * parts go through Take, which frames, captures and destroys one subject. Subjects share a scene,
 * so each must be gone before the next is taken, or both could be in the picture.
 */
#include "engine/content/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Template.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/model/CarScreenshot.h"
#include "game/car/model/parts/CarModelLicensePlate.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "kit/screenshot/ScreenshotWriter.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/model/ModelPart.h"
#include "tools/bake/model/Solids.h"
#include "tools/playtest/ShowCar.h"

namespace vantrel {
namespace {

constexpr int PART_ICON_SIZE = 192;
constexpr Color PAINT_SAMPLE{0.85f, 0.12f, 0.1f};
/// Black parts would be lost on the interface's dark panels.
constexpr Color CLAY{0.8f, 0.82f, 0.86f};

Node& Place(const std::string& path, const Ref<Node>& parent = nullptr) {
    return Instantiate(Assets::Require<Template>(path), parent);
}

// Works on a copy, so that the colour set here does not reach the catalogue's own material.
std::shared_ptr<Material> Finish(const std::string& ident, Color color) {
    std::shared_ptr<Material> material =
        CarInventory::instance().materials->GetMaterialByIdent(ident)->material->Copy();
    material->Set(Material::MAIN_COLOR, color);
    return material;
}

void WearOwnPaint(const CarMaterialGroup& group) {
    SetMaterial(group.renderers, Finish(group.material.ident, group.material.color.GetRGBA()));
}

/// A brake's material expects the shade that a wheel puts on it.
Node& Shaded(Node& brake) {
    brake.Get<MeshRenderer>()->tint = {0.24f, 0.24f, 0.24f, 0.28f};
    return brake;
}

}  // namespace

/// Each car of the catalogue as delivered, taken as the garage takes the player's own.
class CarIconsRecipe : public PictureRecipe {
public:
    void Bake(Oven& oven) override {
        Place("templates/lighting/Studio.yaml");
        for (const auto& entry : CarInventory::instance().bodyworks->bodyworks) {
            Node& car = ShowCar::Assemble(oven.Game(), ShowCar::FactoryConfig(entry->ident));
            oven.Write(entry->icon.path,
                       car.InChildren<CarScreenshot>()->CaptureToTexture(512, 256)->image.EncodePng());
            car.DestroyNow();
        }
    }
};

/// One car, large, for the start-up and the loading screen.
class CoverRecipe : public PictureRecipe {
public:
    void Describe(Fields& fields) override {
        fields("car", _car, Required);
        fields("output", _output, Required);
        fields("size", _size);
    }

    void Bake(Oven& oven) override {
        Place("templates/lighting/Studio.yaml");
        Node& car = ShowCar::Assemble(oven.Game(), ShowCar::FactoryConfig(_car));
        oven.Write(_output, car.InChildren<CarScreenshot>()->CaptureToTexture(_size.x, _size.y)->image.EncodePng());
    }

private:
    std::string _car, _output;
    Int2 _size{1024, 512};
};

/// Each part and finish of the catalogue, alone on a clear ground.
class PartIconsRecipe : public PictureRecipe {
public:
    void Describe(Fields& fields) override { fields("sampleLamp", _sampleLamp, Required); }

    void Bake(Oven& oven) override {
        _oven = &oven;
        // The light and the camera have to exist before the first Take, which moves both for each
        // subject.
        _light = Place("templates/lighting/Studio.yaml");
        _camera = Node::Create("Icon camera").Add<Camera>();
        // A narrow lens keeps the perspective nearly flat, which also lets Take leave the
        // subject's depth out of its distance.
        _camera->fieldOfView = 12;
        _camera->clearing = Camera::Clearing::Color;
        _camera->background = Color::CLEAR;
        _camera->drawsShadows = false;
        // Switched off, as the pictures come from an explicit capture in Take.
        _camera->SetEnabled(false);

        const CarInventory& inventory = CarInventory::instance();
        TakeWheels(*inventory.wheels);
        // The pairs are bearing and height in degrees: 215 looks from behind, 35 from the front,
        // and a height of -12 from below.
        TakeAll(inventory.spoilers->spoilers, {215, 18}, true);
        TakeAll(inventory.splitters->splitters, {35, 32}, true);
        TakeAll(inventory.rearDiffusers->rearDiffusers, {205, -12}, true);
        TakeAll(inventory.mufflers->mufflers, {212, 14});
        TakeAll(inventory.licensePlates->licensePlates, {195, 8});
        TakeLamps(inventory.headlights->headlights, "car/lamps/Beam");
        TakeLamps(inventory.tailLights->tailLights, "car/lamps/Tail");
        TakeFinishes(*inventory.materials);
    }

private:
    void TakeWheels(const CarInventoryWheel& wheels) {
        for (const auto& entry : wheels.alloyWheels) {
            Node& rim = Place(entry->customAsset.asset.path);
            WearOwnPaint(rim.Get<CarModelAlloyWheel>()->paintGroup1);
            WearOwnPaint(rim.Get<CarModelAlloyWheel>()->paintGroup2);
            Take(rim, entry->icon, {82, 4});
        }
        for (const auto& entry : wheels.tires) {
            Node& tyre = Place(entry->asset.path);
            tyre.Get<MeshRenderer>()->tint = {1.7f, 1.7f, 1.7f};
            // The first alloy wheel fills the tyre. As a child of it, the rim counts in the
            // framing that Take works out.
            Place(wheels.alloyWheels[0]->customAsset.asset.path, tyre);
            Take(tyre, entry->icon, {52, 8});
        }
        for (const auto& entry : wheels.brakeDiscs) Take(Shaded(Place(entry->asset.path)), entry->icon, {72, 8});
        for (const auto& entry : wheels.brakeCalipers) {
            Node& caliper = Shaded(Place(entry->asset.path));
            // The caliper's colour is kept in its paint group, so it is carried over to the
            // renderer's material here.
            const Color color = caliper.Get<CarModelBrakeCaliper>()->paintGroup.material.color.GetRGBA();
            caliper.Get<MeshRenderer>()->OwnMaterial().Set(Material::MAIN_COLOR, color);
            Shaded(Place(wheels.brakeDiscs[0]->asset.path, caliper));
            Take(caliper, entry->icon, {105, 8});
        }
    }

    // Entries need an asset path and an icon. With isInClay set, the materials of each renderer
    // are replaced by the pale matte one before the picture is taken.
    template <class T>
    void TakeAll(const Entries<T>& entries, Vec2 view, bool isInClay = false) {
        for (const auto& entry : entries) {
            Node& part = Place(entry->asset.path);
            if (const auto plate = part.Get<CarModelLicensePlate>()) plate->text->SetText("ABC 123");
            if (isInClay) {
                for (const auto& renderer : part.AllInChildren<MeshRenderer>()) {
                    for (auto& material : renderer->materials) material = Finish("Matte", CLAY);
                    // Vertex colours could tint the clay, so they turn white; their alpha is kept
                    // as it was.
                    for (Color& color : renderer->OwnMesh().colors) color = Color::WHITE.WithAlpha(color.a);
                }
            }
            Take(part, entry->icon, view);
        }
    }

    // The sample lamp needs children named Bulb and Lens, with a renderer each. The bulb's
    // material is the same for the whole list, while the lens takes the entry's own, so the icons
    // differ just in the lens.
    template <class T>
    void TakeLamps(const Entries<T>& entries, std::string_view bulbMaterial) {
        for (const auto& entry : entries) {
            Node& lamp = Place(_sampleLamp);
            lamp.Find("Bulb")->Get<MeshRenderer>()->SetMaterial(Material::Named(bulbMaterial));
            lamp.Find("Lens")->Get<MeshRenderer>()->SetMaterial(Assets::Require<Material>(entry->asset.path));
            Take(lamp, entry->icon, {22, 10});
        }
    }

    void TakeFinishes(const CarInventoryMaterial& materials) {
        const auto ball = [](const std::shared_ptr<Material>& material) -> Node& {
            Node& node = Node::Create("Ball");
            MeshRenderer& renderer = node.Add<MeshRenderer>();
            renderer.mesh = ToMesh(Solids::Sphere(1, 40));
            renderer.SetMaterial(material);
            return node;
        };
        for (const auto& entry : materials.paintMaterials)
            Take(ball(Finish(entry->ident, PAINT_SAMPLE)), entry->icon, {30, 15});
        for (const auto& entry : materials.glassMaterials) {
            // Glass with the colorized property is shown in blue, other glass in black, both at an
            // alpha of 0.75 so that the white core shows through.
            const bool isColored = entry->ContainsPropertyValue(CarDataMaterialProperty::NAME_WINDOW_COLORIZED);
            Node& glass = ball(Finish(entry->ident, isColored ? Color{0, 0.35f, 0.8f, 0.75f} : Color{0, 0, 0, 0.75f}));
            Node& core = ball(Finish("Matte", Color::WHITE));
            core.SetParent(glass);
            // Slightly smaller than the glass, as two surfaces at the same depth would flicker.
            core.SetLocalScale(Vec3(0.98f));
            Take(glass, entry->icon, {30, 15});
        }
    }

    /// Fills the picture with the subject, and destroys it. `view` is the bearing from its front and the height.
    void Take(Node& subject, const ContentRef& icon, Vec2 view) {
        // The light turns with the camera, so that every side is lit alike.
        const Quat rotation = FromEuler(view.y, view.x + 180, 0);
        _light->SetRotation(rotation * FromEuler(40, 25, 0));
        Bounds seen;
        for (const auto& renderer : subject.AllInChildren<MeshRenderer>()) {
            // Points are turned into the camera's axes, so that x and y of the bounds are the
            // width and height as seen. Going by vertices rather than by a box around the mesh
            // gives a tight fit from a slanted view.
            for (const Vec3& point : renderer->mesh->positions) {
                seen.Include(Inverse(rotation) * renderer->GetNode().PointToWorld(point));
            }
        }
        // Half the larger side would just fill the picture; 0.55 leaves a margin of about a tenth.
        // A part 1 m across is taken from 0.55 / tan(6 degrees) = 5.2 m.
        const float distance =
            std::max(seen.Size().x, seen.Size().y) * 0.55f / std::tan(_camera->fieldOfView * DEG_TO_RAD / 2);
        // The camera backs away from the centre along its own view direction, so the subject sits
        // in the middle.
        _camera->GetNode().SetPose(rotation * (seen.Center() - FORWARD * distance), rotation);
        _oven->Game().RunFrames();
        _oven->Write(icon.path, ScreenshotWriter::Capture(*_camera, Int2(PART_ICON_SIZE)).EncodePng());
        subject.DestroyNow();
    }

    std::string _sampleLamp;
    // Set by Bake and not owned; Take needs it to run frames and to write the icons.
    Oven* _oven = nullptr;
    Ref<Node> _light;
    Ref<Camera> _camera;
};

REGISTER_RECIPE(CarIconsRecipe);
REGISTER_RECIPE(CoverRecipe);
REGISTER_RECIPE(PartIconsRecipe);

}  // namespace vantrel
