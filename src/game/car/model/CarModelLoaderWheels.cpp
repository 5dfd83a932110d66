/*
 * Fetches, builds and places the wheels one axle at a time, and works out from the built wheels
 * how far the garage may lower the car or push the wheels out. An axle is rebuilt when its idents
 * or sizes change, while spacers and the wide kit merely move it. The left wheel is the pattern:
 * it is assembled, copied for the right side, and measured on behalf of both. The limits read the
 * body and the left wheel, so they need an assembled car.
 */
#include "engine/render/MeshRenderer.h"
#include "game/car/catalogue/CarInventory.h"
#include "game/car/model/CarMaterialLoader.h"
#include "game/car/model/CarModel.h"
#include "game/car/model/CarModelLoader.h"
#include "game/car/model/fitting/InstantiatePart.h"
#include "game/car/model/parts/CarModelBodywork.h"
#include "game/car/model/parts/CarModelWheel.h"
#include "game/services/crash/CrashReportCustomKey.h"

namespace vantrel {

namespace {

/// Metres by which the lip of an arch must stand outside the tyre for the tyre to pass it.
constexpr float LIP_CLEARANCE = 0.01f;

// Returns the slot itself rather than a copy, so that `BuildAxle` can fill it.
Ref<CarModelWheel>& LeftWheel(CarModel& model, bool isFront) {
    return isFront ? model.frontLeftWheel : model.rearLeftWheel;
}

Ref<CarModelWheel>& RightWheel(CarModel& model, bool isFront) {
    return isFront ? model.frontRightWheel : model.rearRightWheel;
}

}  // namespace

CarModelLoader::WheelChoice CarModelLoader::WheelChoice::Of(const CarConfigModelWheel& config) {
    const CarConfigModelBrake& brake = config.brake;
    // The values go in by position and must keep the order of the members. The first four are all
    // strings, so a swap would compile and send an ident to the wrong catalogue lookup.
    return {config.alloyWheel.ident, config.tire.ident, brake.caliper.ident,
            brake.disc.ident,        config.size,       brake.size.diameterMM};
}

Routine CarModelLoader::LoadAxle(bool isFront) {
    const WheelChoice wanted = WheelChoice::Of(configModel->GetWheel(isFront));
    CrashReportCustomKey::SetCustomKeySafe("Alloywheel to load", wanted.alloyWheel);
    CrashReportCustomKey::SetCustomKeySafe("Tire to load", wanted.tire);
    WheelChoice& shown = isFront ? _shown.frontWheel : _shown.rearWheel;
    if (LeftWheel(*_loadedModel, isFront) && shown == wanted) co_return;

    // The parts are fetched before `BuildAxle` destroys the old wheels, so on an unchanged body
    // those stay visible during the load.
    WheelTemplates parts;
    co_await LoadWheelParts(isFront, &parts);
    BuildAxle(isFront, parts);
    // `wanted` was taken before the wait, so a choice edited meanwhile differs from it and the
    // next assembly rebuilds the axle. It is recorded even if a fallback was fitted, which keeps
    // an absent part from being fetched again each time.
    shown = wanted;
    co_await NextFrame();
}

Routine CarModelLoader::LoadWheelParts(bool isFront, WheelTemplates* parts) {
    const CarInventoryWheel& inventory = *CarInventory::instance().wheels;
    // Each kind of part has its own list, so a missing tyre falls back to the factory's while the
    // chosen rim stays.
    std::vector<ContentRef> rims, tires, calipers, discs;
    for (const CarConfigModel* choice : ChoicesInOrder()) {
        const WheelChoice wheel = WheelChoice::Of(choice->GetWheel(isFront));
        if (const auto rim = inventory.GetAlloyWheelByIdent(wheel.alloyWheel)) rims.push_back(rim->customAsset.asset);
        if (const auto tire = inventory.GetTireByIdent(wheel.tire)) tires.push_back(tire->asset);
        if (const auto caliper = inventory.GetBrakeCaliperByIdent(wheel.brakeCaliper))
            calipers.push_back(caliper->asset);
        if (const auto disc = inventory.GetBrakeDiscByIdent(wheel.brakeDisc)) discs.push_back(disc->asset);
    }

    const std::string axle = isFront ? "_front" : "_rear";
    co_await LoadFirst(rims, "alloyWheel" + axle, IsTemplateOf<CarModelAlloyWheel>, &parts->alloyWheel);
    co_await LoadFirst(tires, "tire" + axle, IsTemplateOf<CarModelTire>, &parts->tire);
    co_await LoadFirst(calipers, "brakeCaliper" + axle, IsTemplateOf<CarModelBrakeCaliper>, &parts->brakeCaliper);
    co_await LoadFirst(discs, "brakeDisc" + axle, IsTemplateOf<CarModelBrakeDisc>, &parts->brakeDisc);
}

void CarModelLoader::BuildAxle(bool isFront, const WheelTemplates& parts) {
    Ref<CarModelWheel>& left = LeftWheel(*_loadedModel, isFront);
    Ref<CarModelWheel>& right = RightWheel(*_loadedModel, isFront);
    if (left) left->GetNode().DestroyNow();
    if (right) right->GetNode().DestroyNow();

    CarConfigModelWheel& config = configModel->GetWheel(isFront);
    left = Instantiate(wheelPrefab, BodyNode()).Get<CarModelWheel>();
    // Without this the new wheels would be on their prefab's layer until `SetupLayers` runs at the
    // end of the assembly. The copy below is made afterwards and takes the layer along.
    TakeLayerOf(left->GetNode(), BodyNode().Layer());
    AssembleWheel(*left, parts, config);
    // Copied before the left wheel is turned, or the right one would start out turned as well.
    right = Instantiate(left->GetNode(), BodyNode()).Get<CarModelWheel>();
    left->GetNode().SetName(isFront ? "Wheel FL" : "Wheel RL");
    right->GetNode().SetName(isFront ? "Wheel FR" : "Wheel RR");
    // Half a turn about the vertical axis makes the same wheel face the other side: what lay at x
    // = 0.1 from the hub now lies at -0.1.
    left->GetNode().SetLocalRotation(FromEuler(0, 180, 0));

    // The left wheel's materials serve for both, as the right one is its copy. The configuration
    // has to be settled before the wheels are painted from it.
    CarMaterialLoader::FollowDefaultUnlessChosen(config.alloyWheel.paint1, left->alloyWheel->paintGroup1);
    CarMaterialLoader::FollowDefaultUnlessChosen(config.alloyWheel.paint2, left->alloyWheel->paintGroup2);
    isFront ? _materialLoader->SetupFrontWheels() : _materialLoader->SetupRearWheels();

    // At once, so that they are not seen inside the car while the other axle loads.
    PlaceAxle(isFront);
}

void CarModelLoader::SetupWheelsPositions() {
    PlaceAxle(true);
    PlaceAxle(false);
}

void CarModelLoader::PlaceAxle(bool isFront) {
    const Ref<CarModelWheel>& left = LeftWheel(*_loadedModel, isFront);
    const Ref<CarModelWheel>& right = RightWheel(*_loadedModel, isFront);
    // An axle that is not built yet is passed over; `BuildAxle` places it later.
    if (!left || !right) return;

    const float innerEdge = left->tire->meshRenderer->mesh->LocalBounds().min.x;
    const float offset = innerEdge + configModel->GetWheel(isFront).spacers + WideningOf(isFront);
    const CarWheelPosition& axle = _loadedModel->bodywork->GetWheelsPosition(isFront);
    // The sides get the same amount with opposite signs, which keeps the axle centred. Raising the
    // spacers from 0 to 0.02 changes the left value by -0.02 and the right one by +0.02.
    left->GetNode().SetPosition(axle.GetLeftWheelWorldPosition(BodyNode(), -offset));
    right->GetNode().SetPosition(axle.GetRightWheelWorldPosition(BodyNode(), offset));
}

float CarModelLoader::GetMinSuspensionValueAllowed(bool isFront) const {
    const CarModelBodywork& body = *_loadedModel->bodywork;
    const ArchAndTop points = GetArchAndTopWheelPos(isFront);
    if (points.IsTireClearOfLip()) return body.minSuspensionDistance;

    const CarConfigModelSuspension& suspension = configModel->suspension;
    const float offset = isFront ? suspension.frontDistanceOffset : suspension.rearDistanceOffset;
    const float gap = points.arch.y - points.top.y;
    // The present distance less the room left above the tyre. With an offset of -0.02, a default
    // of 0.15 and a gap of 0.05 this gives 0.08; a body minimum of 0.1 would win over it. A
    // negative gap raises the limit above the present distance.
    return std::max(body.minSuspensionDistance, offset + body.defaultSuspensionDistance - gap);
}

float CarModelLoader::GetMaxWheelSpacerAllowed(bool isFront) const {
    const CarWheelPosition& axle = _loadedModel->bodywork->GetWheelsPosition(isFront);
    const ArchAndTop points = GetArchAndTopWheelPos(isFront);
    // Below the lip the tyre may move out as far as the axle allows. Otherwise the room up to the
    // arch counts: an arch at 0.8 and a spacing of 1.5 leave 0.05, and a negative result becomes
    // 0.
    return points.arch.y > points.top.y ? axle.maxWheelSpacers : std::max(0.f, axle.archOffsetX - axle.spacingX / 2);
}

bool CarModelLoader::IsTireInsideArchWheel(bool isFront) const {
    const ArchAndTop points = GetArchAndTopWheelPos(isFront);
    return points.top.y >= points.arch.y && !points.IsTireClearOfLip();
}

bool CarModelLoader::ArchAndTop::IsTireClearOfLip() const {
    return arch.x < top.x + LIP_CLEARANCE;
}

CarModelLoader::ArchAndTop CarModelLoader::GetArchAndTopWheelPos(bool isFront) const {
    const CarModelWheel& wheel = *LeftWheel(*_loadedModel, isFront);
    const Vec3 hub = BodyNode().PointToLocal(wheel.staticTransform->Position());
    // The left side lies towards negative x, hence the negated widening and the step against
    // `RIGHT`. A hub at x = -0.75, y = 0.3 with a radius of 0.32 and a width of 0.2 puts the top
    // at x = -0.85, y = 0.62.
    return {
        .arch = _loadedModel->bodywork->GetWheelsPosition(isFront).GetLeftWheelArchLocalPosition(-WideningOf(isFront)),
        .top = hub + UP * wheel.size.GetTotalRadiusUnits() - RIGHT * (wheel.size.GetWidthUnits() / 2),
    };
}

float CarModelLoader::WideningOf(bool isFront) const {
    // Used for the wheels as well as for the arch, so that both move out by the same amount.
    return configModel->bodywork.enableWideKit ? _loadedModel->bodywork->GetWideKitPosition(isFront).amount : 0;
}

}  // namespace vantrel
