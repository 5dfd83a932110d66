/*
 * Turns the configuration into a visible car through a chain of coroutines that run one after the
 * other. The body comes first, because the other parts are instantiated under its node and fitted
 * to positions that it holds. The steps for the parts compare the wanted choice with the one
 * recorded in `_shown` and leave early when nothing has changed; removing the body empties that
 * record, so the rest is then built anew. Choices that cannot be used are either cleared or passed
 * over for a fallback, and paint is applied as the parts arrive.
 */
#include "game/car/model/CarModelLoader.h"

#include "engine/render/MeshRenderer.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/model/CarMaterialLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/decals/CarDecalLoader.h"
#include "game/car/model/fitting/InstantiatePart.h"
#include "game/car/model/fitting/SpoilerSeating.h"
#include "game/car/model/lights/CarModelHeadlight.h"
#include "game/car/model/lights/CarModelRearLights.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/car/model/parts/CarModelBoltOns.h"
#include "game/car/model/parts/CarModelLicensePlate.h"
#include "game/car/model/parts/CarModelSpoiler.h"
#include "game/common/ContentLoader.h"
#include "game/services/crash/CrashReportCustomKey.h"

namespace vantrel {

REGISTER_TYPE(CarModelLoader);

namespace {

// A built-in part belongs to the body and must survive, since the configuration may go back to it;
// `ShowBuiltIn` hides it instead. Without a second argument, whatever the slot holds is destroyed.
template <class Part>
void Remove(const Ref<Part>& part, const Ref<Part>& builtIn = nullptr) {
    if (part && part != builtIn) part->GetNode().DestroyNow();
}

/// The body's own part shows only while no other is chosen. Returns it if it does.
template <class Part>
Ref<Part> ShowBuiltIn(const Ref<Part>& builtIn, bool isShown) {
    if (builtIn) builtIn->GetNode().SetActive(isShown);
    // Null can mean two things to the caller: another part is chosen, or the body has none of its
    // own.
    return isShown ? builtIn : nullptr;
}

}  // namespace

void CarModelLoader::Describe(Fields& fields) {
    fields("modelPrefab", modelPrefab, Required);
    fields("wheelPrefab", wheelPrefab, Required);
}

RoutineHandle CarModelLoader::InstantiateConfig() {
    // The handle of the latest assembly goes to the new one, which waits for it, so that
    // assemblies do not interleave their writes to `_shown` and the model. Three quick calls run
    // as A, B, C, and C reads `configModel` when its turn comes, so it finds little to do if B has
    // already caught up.
    return _assembly = Start(Assemble(_assembly));
}

void CarModelLoader::SetupSuspension() {
    onCarModelSuspensionChanged(*_loadedModel);
}

void CarModelLoader::SetupLayers() {
    TakeLayerOf(_loadedModel->GetNode(), GetNode().Layer());
}

void CarModelLoader::CleanMemoryAndDisable() {
    _bodyworkWideKit.ForgetMeshes();
    _splitterWideKit.ForgetMeshes();
    SetEnabled(false);
}

void CarModelLoader::OnCreate() {
    _contentLoader = Get<ContentLoader>();
    _materialLoader = Get<CarMaterialLoader>();
    _decalLoader = Get<CarDecalLoader>();
}

Routine CarModelLoader::Assemble(RoutineHandle previous) {
    if (previous.IsRunning()) co_await previous;
    if (!_loadedModel) _loadedModel = InstantiatePart<CarModel>(modelPrefab, GetNode());
    _isLoading = true;
    // Listeners receive a reference to the model, so it has to exist by now, but in the first
    // assembly it has no body yet.
    onCarModelLoadStarted(*_loadedModel);

    // Compared with the ident asked for, not with the car shown, so a body that had to be replaced
    // is not fetched again by the next assembly. The answer is kept because `LoadBodywork`
    // overwrites `_identBodywork` and the decals below need it again.
    const bool isNewBody = !_loadedModel->bodywork || _identBodywork != configModel->bodywork.ident;
    if (isNewBody) co_await LoadBodywork();
    co_await LoadSplitter();
    // Has to follow the splitter, whose meshes it flares as well.
    SetupWideKit();
    co_await LoadSpoiler();
    co_await LoadMufflers();
    co_await LoadRearDiffuser();
    SetupPanels();
    co_await LoadLamps();
    co_await LoadLicensePlate();
    co_await LoadAxle(true);
    co_await LoadAxle(false);

    // `LoadAxle` places the wheels that it builds but returns early for an unchanged axle, so
    // after a switch of the wide kit those wheels would still stand at the old width.
    if (std::exchange(_areWheelsPositionDirty, false)) SetupWheelsPositions();
    SetupLayers();
    _loadedModel->CalcShadowTransform();
    // During the first assembly `_isInitialized` is still false, so this runs when a later one has
    // replaced the body.
    if (isNewBody && _isInitialized) {
        _decalLoader->SetupAllLayerRenderers();
        _decalLoader->Render();
    }

    // The flags change before the event, so a listener that asks `isLoading` or `isInitialized`
    // gets the new answer.
    _isInitialized = true;
    _isLoading = false;
    onCarModelLoadFinished(*_loadedModel);
}

Routine CarModelLoader::LoadBodywork() {
    _identBodywork = configModel->bodywork.ident;
    CrashReportCustomKey::SetCustomKeySafe("Bodywork to load", _identBodywork);
    // The old body goes before the new one is fetched, so `bodywork` is empty during the load, and
    // code that reads it has to wait for the assembly to end.
    RemoveBodywork();

    const CarInventoryBodywork& cars = *CarInventory::instance().bodyworks;
    std::shared_ptr<Template> body;
    _shownCar = cars.GetBodyworkByIdent(_identBodywork);
    if (_shownCar)
        co_await LoadFirst({_shownCar->customAsset.asset}, "bodywork", IsTemplateOf<CarModelBodywork>, &body);
    // Reached for an unknown ident as well as for an asset that failed. `_shownCar` moves to the
    // default car too, because `ChoicesInOrder` takes the factory's plate and wheels from it.
    if (!body) {
        _shownCar = cars.defaultBodywork;
        Log::Warning("[CarModelLoader] Showing {} in place of the body \"{}\"", _shownCar->ident, _identBodywork);
        co_await LoadFirst({_shownCar->customAsset.asset}, "bodywork", IsTemplateOf<CarModelBodywork>, &body);
    }

    _loadedModel->bodywork = InstantiatePart<CarModelBodywork>(body, _loadedModel->GetNode());
    // Done before the frame is yielded, so the body is not seen in its template's paint.
    PaintBodywork();
    co_await NextFrame();
}

void CarModelLoader::RemoveBodywork() {
    // Every other part is a child of the body, and its slot reads as empty from here on.
    Remove(_loadedModel->bodywork);
    // References to destroyed mufflers would still count as entries, and `LoadMufflers` tests
    // `empty()` to learn whether one is mounted.
    _loadedModel->mufflers.clear();
    _shown = {};
    // Both kits were made from meshes that went with the old body, so `SetupWideKit` has to start
    // afresh.
    _bodyworkWideKit = {};
    _splitterWideKit = {};
}

void CarModelLoader::PaintBodywork() {
    const CarModelBodywork& body = *_loadedModel->bodywork;
    CarConfigModelBodywork& config = configModel->bodywork;
    body.windowGroup.CopyMaterial();
    // A chosen paint outlives a change of body, while the others take up the new body's materials.
    // This has to precede `SetupBodywork`, which paints from the configuration.
    CarMaterialLoader::FollowDefaultUnlessChosen(config.paint1, body.paintGroup1);
    CarMaterialLoader::FollowDefaultUnlessChosen(config.paint2, body.paintGroup2);
    CarMaterialLoader::FollowDefaultUnlessChosen(config.paintWindow, body.windowGroup);
    _materialLoader->SetupBodywork();
}

Routine CarModelLoader::LoadSplitter() {
    // A reference into `configModel`: when `Resolve` clears it, the lines below compare and record
    // an empty ident, which stands for the body's own splitter.
    std::string& ident = configModel->splitter.ident;
    const auto part = Resolve(ident, CarInventory::instance().splitters->GetSplitterByIdent(ident));
    CarModel& model = *_loadedModel;
    // An empty slot goes on even if the ident matches. That retries a splitter whose load failed,
    // and costs little on a body without one, since nothing is fetched when `part` is null.
    if (model.splitter && _shown.splitter == ident) co_return;

    // The built-in splitter stays on the body after it is replaced, so its flare is taken off
    // before the kit is dropped. `SetupWideKit` then flares whichever splitter is in the slot.
    _splitterWideKit.Show(false);
    _splitterWideKit = {};
    Remove(model.splitter, model.bodywork->defaultSplitter);
    model.splitter = ShowBuiltIn(model.bodywork->defaultSplitter, !part);
    _shown.splitter = ident;

    std::shared_ptr<Template> loaded;
    if (part) co_await LoadFirst({part->asset}, "splitter", IsTemplateOf<CarModelSplitter>, &loaded);
    if (!loaded) co_return;
    _loadedModel->splitter = InstantiatePart<CarModelSplitter>(loaded, BodyNode());
    _loadedModel->splitter->FitTo(_loadedModel->bodywork->splitterPosition);
}

void CarModelLoader::SetupWideKit() {
    const bool isWide = configModel->bodywork.enableWideKit;
    const CarModelBodywork& body = *_loadedModel->bodywork;
    // Called in every assembly, but acts only when the shown state differs from the wanted one.
    // The flared meshes are made at the first need; later switches just show or hide them.
    if (_bodyworkWideKit.IsShown() != isWide) {
        if (isWide && !_bodyworkWideKit.IsBuilt()) {
            for (const WideKitPosition* arches : {&body.frontWideKitPosition, &body.rearWideKitPosition}) {
                _bodyworkWideKit.Flare(arches->targetMeshes, *arches, BodyNode());
            }
        }
        _bodyworkWideKit.Show(isWide);
        _areWheelsPositionDirty = true;
    }
    // The splitter has a kit of its own because it can change while the body stays.
    if (_loadedModel->splitter && _splitterWideKit.IsShown() != isWide) {
        if (isWide && !_splitterWideKit.IsBuilt()) {
            _splitterWideKit.Flare(_loadedModel->splitter->wideKitTargets, body.frontWideKitPosition, BodyNode());
        }
        _splitterWideKit.Show(isWide);
    }
}

Routine CarModelLoader::LoadSpoiler() {
    std::string& ident = configModel->spoiler.ident;
    const auto part = Resolve(ident, CarInventory::instance().spoilers->GetSpoilerByIdent(ident));
    CarModel& model = *_loadedModel;
    if (model.spoiler && _shown.spoiler == ident) co_return;

    Remove(model.spoiler, model.bodywork->defaultSpoiler);
    model.spoiler = ShowBuiltIn(model.bodywork->defaultSpoiler, !part);
    _shown.spoiler = ident;

    std::shared_ptr<Template> loaded;
    if (part) co_await LoadFirst({part->asset}, "spoiler", IsTemplateOf<CarModelSpoiler>, &loaded);
    if (loaded) {
        _loadedModel->spoiler = InstantiatePart<CarModelSpoiler>(loaded, BodyNode());
        if (_loadedModel->bodywork->spoilerSurface) SeatSpoiler(*_loadedModel->spoiler, *_loadedModel->bodywork);
    }
    // Not skipped when nothing was loaded: the body's own spoiler may just have been shown and
    // needs its paint too.
    _materialLoader->SetupSpoiler();
}

Routine CarModelLoader::LoadMufflers() {
    std::string& ident = configModel->muffler.ident;
    const auto part = Resolve(ident, CarInventory::instance().mufflers->GetMufflerByIdent(ident));
    CarModel& model = *_loadedModel;
    if (!model.mufflers.empty() && _shown.muffler == ident) co_return;

    // The list is emptied first, so that a chosen muffler is later mounted into an empty one.
    for (const auto& muffler : std::exchange(model.mufflers, {})) Remove(muffler, model.bodywork->defaultMuffler);
    if (const auto builtIn = ShowBuiltIn(model.bodywork->defaultMuffler, !part)) model.mufflers.push_back(builtIn);
    _shown.muffler = ident;

    std::shared_ptr<Template> loaded;
    if (part) co_await LoadFirst({part->asset}, "muffler", IsTemplateOf<CarModelMuffler>, &loaded);
    if (!loaded) co_return;

    const CarModelBodywork& body = *_loadedModel->bodywork;
    const auto mount = [&](const MufflerPosition& position) {
        const Ref<CarModelMuffler> muffler = InstantiatePart<CarModelMuffler>(loaded, BodyNode());
        // Read before the push. With both sides enabled the left muffler gets false and the right
        // one true; with the right side alone, the right one gets false.
        const bool isSecond = !_loadedModel->mufflers.empty();
        muffler->FitTo(position, isSecond);
        _loadedModel->mufflers.push_back(muffler);
    };
    if (body.enableLeftMuffler) mount(body.leftMufflerPosition);
    if (body.enableRightMuffler) mount(body.rightMufflerPosition);
}

Routine CarModelLoader::LoadRearDiffuser() {
    std::string& ident = configModel->rearDiffuser.ident;
    const auto part = Resolve(ident, CarInventory::instance().rearDiffusers->GetRearDiffuserByIdent(ident));
    CarModel& model = *_loadedModel;
    if (model.rearDiffuser && _shown.rearDiffuser == ident) co_return;

    Remove(model.rearDiffuser, model.bodywork->defaultRearDiffuser);
    model.rearDiffuser = ShowBuiltIn(model.bodywork->defaultRearDiffuser, !part);
    // Recorded before the wait. Should the load fail, it is the empty slot, not this record, that
    // makes the next assembly try again.
    _shown.rearDiffuser = ident;

    std::shared_ptr<Template> loaded;
    if (part) co_await LoadFirst({part->asset}, "rearDiffuser", IsTemplateOf<CarModelRearDiffuser>, &loaded);
    if (!loaded) co_return;
    _loadedModel->rearDiffuser = InstantiatePart<CarModelRearDiffuser>(loaded, BodyNode());
    _loadedModel->rearDiffuser->FitTo(_loadedModel->bodywork->rearDiffuserPosition);
}

void CarModelLoader::SetupPanels() {
    // Nothing is fetched here: both parts come with the body, and either may be absent.
    _loadedModel->hood = _loadedModel->bodywork->defaultHood;
    _materialLoader->SetupHood();
    _loadedModel->sideViewMirror = _loadedModel->bodywork->defaultSideViewMirror;
    _materialLoader->SetupSideViewMirror();
}

Routine CarModelLoader::LoadLamps() {
    const CarInventory& inventory = CarInventory::instance();
    std::string& front = configModel->headlight.ident;
    std::string& rear = configModel->tailLight.ident;
    const auto frontTint = Resolve(front, inventory.headlights->GetHeadlightByIdent(front));
    const auto rearTint = Resolve(rear, inventory.tailLights->GetTailLightByIdent(rear));
    // The tint is put on the body's own lamps, so unlike a bolt-on there is no old part to remove.
    co_await LoadGlass(_loadedModel->bodywork->headlights, frontTint, &_shown.headlight, "headlight");
    co_await LoadGlass(_loadedModel->bodywork->tailLights, rearTint, &_shown.tailLight, "tailLight");
}

Routine CarModelLoader::LoadGlass(Ref<CarModelLamp> lamp, std::shared_ptr<CarDataBuiltInPart> tint, std::string* shown,
                                  std::string group) {
    // No tint counts as an empty ident. After a change of body the record is empty as well, so the
    // glass that came with the new body is left as it is.
    const std::string ident = tint ? tint->ident : "";
    if (*shown == ident) co_return;
    if (!tint) {
        shown->clear();
        co_return lamp->SetupDefaultGlassMaterials();
    }

    const ContentHandleOf<Material> glass = _contentLoader->LoadAsset<Material>(tint->asset, group);
    co_await glass.Done();
    // A tint that did not load is not on the glass, so the next assembly tries it again.
    if (!glass.IsValid()) co_return;
    SetMaterial(lamp->glassRenderers, glass.Result());
    *shown = ident;
}

Routine CarModelLoader::LoadLicensePlate() {
    // A copy, since the configuration may be edited during the load: the recorded ident and the
    // written text then belong to the same choice.
    const CarConfigModelLicensePlate config = configModel->licensePlate;
    const Ref<CarModelLicensePlate> old = _loadedModel->licensePlate;
    // The text is read off the plate itself, so a new text alone is enough to rebuild it.
    if (old && _shown.licensePlate == config.ident && old->text->GetText() == config.text) co_return;
    Remove(old);
    _shown.licensePlate = config.ident;

    const CarInventoryLicensePlate& plates = *CarInventory::instance().licensePlates;
    if (!plates.GetLicensePlateByIdent(config.ident)) {
        Log::Warning("[CarModelLoader] Showing the factory plate in place of \"{}\"", config.ident);
    }
    std::vector<ContentRef> candidates;
    // An unknown plate adds no candidate, and the next choice moves up. Whichever plate is shown,
    // it carries the configured text.
    for (const CarConfigModel* choice : ChoicesInOrder()) {
        if (const auto plate = plates.GetLicensePlateByIdent(choice->licensePlate.ident))
            candidates.push_back(plate->asset);
    }

    std::shared_ptr<Template> loaded;
    co_await LoadFirst(candidates, "licensePlate", IsTemplateOf<CarModelLicensePlate>, &loaded);
    if (!loaded) co_return;
    _loadedModel->licensePlate = InstantiatePart<CarModelLicensePlate>(loaded, BodyNode());
    _loadedModel->licensePlate->FitTo(_loadedModel->bodywork->licensePlatePosition);
    _loadedModel->licensePlate->text->SetText(config.text);
}

Routine CarModelLoader::LoadFirst(std::vector<ContentRef> candidates, std::string group,
                                  bool (*isUsable)(const Template&), std::shared_ptr<Template>* loaded) {
    std::vector<ContentRef> failed;
    for (const ContentRef& candidate : candidates) {
        // Fallbacks can name the same asset. With candidates A, B, B and neither usable, B is
        // tried and logged once.
        if (Contains(failed, candidate)) continue;
        const ContentHandleOf<Template> handle = _contentLoader->LoadAsset<Template>(candidate, group);
        co_await handle.Done();
        // An asset that loads but is of another kind counts as a failure too, and the next
        // candidate gets its turn.
        if (handle.IsValid() && isUsable(*handle.Result())) {
            *loaded = handle.Result();
            co_return;
        }
        Log::Warning("[CarModelLoader] Cannot use {} for the {}", candidate.path, group);
        failed.push_back(candidate);
    }
}

std::shared_ptr<CarDataBuiltInPart> CarModelLoader::Resolve(std::string& ident,
                                                            std::shared_ptr<CarDataBuiltInPart> part) const {
    // Fit is judged by the body asked for, even while the default car stands in for it, so
    // bolt-ons chosen for an absent body are not cleared.
    if (part && part->IsBodyworkCompatible(configModel->bodywork.ident)) return part;
    ident.clear();
    return nullptr;
}

std::vector<const CarConfigModel*> CarModelLoader::ChoicesInOrder() const {
    const CarDataBodywork& defaultCar = *CarInventory::instance().bodyworks->defaultBodywork;
    // Needs `_shownCar`, so `LoadBodywork` must have run. While the default car is shown, the last
    // two entries are the same.
    return {configModel.get(), _shownCar->defaultConfig->model.get(), defaultCar.defaultConfig->model.get()};
}

Node& CarModelLoader::BodyNode() const {
    return _loadedModel->bodywork->GetNode();
}

}  // namespace vantrel
