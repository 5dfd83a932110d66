/*
 * Gives the car's parts their paint by copying a finish from the catalogue and tinting the copy.
 * SetupMaterial decides between the chosen paint, the one the part was modelled with and that of a
 * parent slot on the body, and keeps the result per slot in _materialCaches. A part can follow the
 * body only once the parent's slot is filled, so SetupBodywork has to run before the spoiler, hood
 * and mirrors are set up, and they need setting up again when the body changes its finish. The
 * Override methods only write to the config.
 */
#include "game/car/model/CarMaterialLoader.h"

#include "engine/render/MeshRenderer.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/decals/CarDecalLoader.h"
#include "game/car/model/parts/CarModelSpoiler.h"
#include "game/car/model/parts/CarModelWheel.h"

namespace vantrel {

REGISTER_TYPE(CarMaterialLoader);

namespace {

std::shared_ptr<CarDataMaterial> FinishNamed(std::string_view ident) {
    return CarInventory::instance().materials->GetMaterialByIdent(ident);
}

/// The player picks only a hue and a strength for glass. No strength makes it disappear.
void TintGlass(Material& material, const CarDataMaterial& finish, const ColorHSL& choice) {
    const float strength = Saturate(choice.alpha);
    // Lightness 0 makes plain glass black whatever the hue. Strength 0 still leaves an alpha of
    // 0.25, and strength 1 makes the glass opaque.
    ColorHSL tint(choice.hue, 1, 0, Mix(0.25f, 1.f, strength));
    // Metallized glass starts at an alpha of 0.5 and gets a specular colour as well. It is tested
    // first, so a finish with both properties counts as metallized.
    if (finish.ContainsPropertyValue(CarDataMaterialProperty::NAME_WINDOW_METALLIZED)) {
        tint.alpha = Mix(0.5f, 1.f, strength);
        material.Set("_SpecColor", ColorHSL(choice.hue, 1, 1, tint.alpha).GetRGBA());
    } else if (finish.ContainsPropertyValue(CarDataMaterialProperty::NAME_WINDOW_COLORIZED)) {
        // With full saturation, a lightness of 0.5 shows the pure hue.
        tint.lightness = 0.5f;
    }
    material.Set(Material::MAIN_COLOR, tint.GetRGBA());
}

void Tint(Material& material, const CarDataMaterial& finish, const ColorHSL& color) {
    if (finish.ContainsPropertyValue(CarDataMaterialProperty::NAME_WINDOW)) return TintGlass(material, finish, color);
    material.Set(Material::MAIN_COLOR, color.GetRGBA());
}

// Pins a part to a paint, so that it stops following the body. If a spoiler follows a red paint1,
// its own config becomes red and stays red when paint1 turns blue. The flag is set last because
// the assignment overwrites it.
void Choose(CarMaterial& config, CarMaterial worn) {
    config = std::move(worn);
    config.isOverride = true;
}

}  // namespace

// The flag is cleared after the copy because the modelled material can carry isOverride itself.
// Left set, it would pass for the player's choice, and FollowDefaultUnlessChosen would no longer
// update the config.
void CarMaterialLoader::SetConfigToDefaultMaterial(CarMaterial& config, const CarMaterial& material) {
    config = material;
    config.isOverride = false;
}

void CarMaterialLoader::FollowDefaultUnlessChosen(CarMaterial& config, const CarMaterialGroup& group) {
    if (!config.isOverride) SetConfigToDefaultMaterial(config, group.material);
}

void CarMaterialLoader::SetupBodywork() {
    const CarModelBodywork& body = *Model().bodywork;
    const CarConfigModelBodywork& config = Config().bodywork;
    SetupMaterial(Slot::Bodywork1, body.paintGroup1, config.paint1);
    SetupMaterial(Slot::Bodywork2, body.paintGroup2, config.paint2);
    SetupMaterial(Slot::BodyworkWindow, body.windowGroup, config.paintWindow);
}

void CarMaterialLoader::SetupSpoiler() {
    const CarModel& model = Model();
    if (!model.spoiler) return;
    SetupMaterial(Slot::Spoiler, model.spoiler->paintGroup, Config().spoiler.paint,
                  SlotOf(model.bodywork->defaultSpoilerParentPaintGroup));
}

void CarMaterialLoader::SetupHood() {
    const CarModel& model = Model();
    if (!model.hood) return;
    SetupMaterial(Slot::Hood, model.hood->paintGroup, Config().hood.paint,
                  SlotOf(model.bodywork->defaultHoodParentPaintGroup));
}

void CarMaterialLoader::SetupSideViewMirror() {
    const CarModel& model = Model();
    if (!model.sideViewMirror) return;
    SetupMaterial(Slot::SideViewMirror, model.sideViewMirror->paintGroup, Config().sideViewMirror.paint,
                  SlotOf(model.bodywork->defaultSideViewParentPaintGroup));
}

void CarMaterialLoader::SetupFrontWheels() {
    SetupWheels(true, Slot::FrontWheels1, Slot::FrontWheels2);
}

void CarMaterialLoader::SetupRearWheels() {
    SetupWheels(false, Slot::RearWheels1, Slot::RearWheels2);
}

void CarMaterialLoader::OverrideSpoiler() {
    if (Model().spoiler) Choose(Config().spoiler.paint, GetSpoilerMaterial());
}

void CarMaterialLoader::OverrideHood() {
    if (Model().hood) Choose(Config().hood.paint, GetHoodMaterial());
}

void CarMaterialLoader::OverrideSideViewMirror() {
    if (Model().sideViewMirror) Choose(Config().sideViewMirror.paint, GetSideViewMirrorMaterial());
}

CarMaterial CarMaterialLoader::GetSpoilerMaterial() const {
    const Ref<CarModelSpoiler>& spoiler = Model().spoiler;
    return spoiler ? GetBodyworkChildMaterial(Config().spoiler.paint, spoiler->paintGroup) : CarMaterial();
}

CarMaterial CarMaterialLoader::GetHoodMaterial() const {
    const Ref<CarModelHood>& hood = Model().hood;
    return hood ? GetBodyworkChildMaterial(Config().hood.paint, hood->paintGroup) : CarMaterial();
}

CarMaterial CarMaterialLoader::GetSideViewMirrorMaterial() const {
    const Ref<CarModelSideViewMirror>& mirror = Model().sideViewMirror;
    return mirror ? GetBodyworkChildMaterial(Config().sideViewMirror.paint, mirror->paintGroup) : CarMaterial();
}

// The player's paint goes first, then a modelled paint that is marked as the part's own, then the
// body's first paint.
CarMaterial CarMaterialLoader::GetBodyworkChildMaterial(const CarMaterial& paintConfig,
                                                        const CarMaterialGroup& paintGroup) const {
    if (paintConfig.isOverride) return paintConfig;
    return paintGroup.material.isOverride ? paintGroup.material : Config().bodywork.paint1;
}

// After this a part that would follow the body finds no parent slot and falls back on its modelled
// paint, until SetupBodywork has run again.
void CarMaterialLoader::CleanMemoryAndDisable() {
    _materialCaches.clear();
    SetEnabled(false);
}

CarMaterialLoader::Slot CarMaterialLoader::SlotOf(CarModelBodywork::ParentPaintGroup group) {
    using enum CarModelBodywork::ParentPaintGroup;
    if (group == PaintGroupWindow) return Slot::BodyworkWindow;
    return group == PaintGroupBodywork2 ? Slot::Bodywork2 : Slot::Bodywork1;
}

void CarMaterialLoader::OnCreate() {
    _modelLoader = Get<CarModelLoader>();
    _decalLoader = Get<CarDecalLoader>();
}

// The config belongs to the model loader. The Override methods write through this reference, so
// their changes are seen by whatever else reads the loader's config.
CarConfigModel& CarMaterialLoader::Config() const {
    return *_modelLoader->configModel;
}

// Dereferences the loader's model, so the Setup, Override and Get methods may be called only while
// a model is loaded.
CarModel& CarMaterialLoader::Model() const {
    return *_modelLoader->loadedModel();
}

void CarMaterialLoader::SetupWheels(bool isFront, Slot slot1, Slot slot2) {
    const CarConfigModelWheel& config = Config().GetWheel(isFront);
    const Ref<CarModelWheel>& left = isFront ? Model().frontLeftWheel : Model().rearLeftWheel;
    const Ref<CarModelWheel>& right = isFront ? Model().frontRightWheel : Model().rearRightWheel;
    // Both wheels of an axle use the same slots. When they come to the same finish, the second
    // finds the first one's material in the cache and shares it.
    for (const Ref<CarModelWheel>& wheel : {left, right}) {
        SetupMaterial(slot1, wheel->alloyWheel->paintGroup1, config.alloyWheel.paint1);
        SetupMaterial(slot2, wheel->alloyWheel->paintGroup2, config.alloyWheel.paint2);
    }

    // Calipers take a colour but no finish. Those of an axle share one material.
    const CarMaterialGroup& caliper = left->brakeCaliper->paintGroup;
    if (caliper.renderers.empty()) return;
    const CarMaterial& paint = config.brake.caliper.paint.isOverride ? config.brake.caliper.paint : caliper.material;
    caliper.renderers.front()->GetMaterial()->Set(Material::MAIN_COLOR, paint.color.GetRGBA());
}

void CarMaterialLoader::SetupMaterial(Slot slot, const CarMaterialGroup& group, const CarMaterial& config,
                                      Slot parentSlot) {
    MaterialCache& cache = _materialCaches[slot];
    const auto parent = _materialCaches.find(parentSlot);
    // A part follows its parent only if neither the player nor the model gives it a paint of its
    // own. The copied entry refers to the parent's material, so a new tint on the body shows on
    // the part too. isParents records that the material is borrowed.
    if (parent != _materialCaches.end() && !config.isOverride && !group.material.isOverride) {
        cache = parent->second;
        cache.isParents = true;
    } else {
        const CarMaterial& paint = config.isOverride ? config : group.material;
        // A chosen finish that the catalogue lacks is replaced by the modelled one, but the chosen
        // colour is kept.
        UseOwnMaterial(slot, FinishNamed(paint.ident) ? paint.ident : group.material.ident);
        // Has to follow UseOwnMaterial, which may replace the whole entry and its colour with it.
        cache.color = paint.color;
    }

    // Without a known finish the part keeps the material that it was modelled with.
    if (!cache.material) return;
    // The finish can be dereferenced because an entry has a material only if its finish was found
    // under the same ident.
    Tint(*cache.material, *FinishNamed(cache.materialIdent), cache.color);
    SetMaterial(group.renderers, cache.material);
}

// Makes sure that the slot holds a material of its own with this finish. An unknown finish leaves
// the slot's material null.
void CarMaterialLoader::UseOwnMaterial(Slot slot, const std::string& finishIdent) {
    MaterialCache& cache = _materialCaches[slot];
    // A change of colour alone keeps the material, which is then tinted in place. A borrowed one
    // must not be kept even if the finish matches: tinting it would recolour the body along with
    // the part.
    if (cache.material && !cache.isParents && cache.materialIdent == finishIdent) return;

    const std::shared_ptr<CarDataMaterial> finish = FinishNamed(finishIdent);
    // The finish is copied because tinting the catalogue's material would change every part that
    // uses it.
    cache = {finishIdent, finish ? finish->material->Copy() : nullptr};
    const bool takesVinyls =
        slot == Slot::Bodywork1 || slot == Slot::Bodywork2 || slot == Slot::Hood || slot == Slot::SideViewMirror;
    // Each new copy has to be given the decal texture again, or the vinyls would be missing after
    // a change of finish.
    if (cache.material && takesVinyls) _decalLoader->AssignResultTexture(*cache.material);
}

}  // namespace vantrel
