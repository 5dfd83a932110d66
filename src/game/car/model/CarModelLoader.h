#pragma once

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "game/car/catalogue/config/CarConfigModel.h"
#include "game/car/model/fitting/WheelAssembly.h"
#include "game/car/model/fitting/WideKit.h"

namespace vantrel {

class CarDataBodywork;
class CarDataBuiltInPart;
class CarDecalLoader;
class CarMaterialLoader;
class CarModel;
class CarModelLamp;
class ContentLoader;

/// Builds the visible car from `configModel`. Asked again, it fetches only the parts that have changed.
///
/// A bolt-on that is unknown or does not fit is cleared in `configModel`. A body, a wheel part or a plate that cannot
/// be had is replaced by the factory's or the default car's, and `configModel` keeps the choice: its pack may come
/// back.
class CarModelLoader : public Component {
public:
    /// Around every assembly.
    Event<CarModel&> onCarModelLoadStarted, onCarModelLoadFinished;
    Event<CarModel&> onCarModelSuspensionChanged;
    /// The garage raises these around a change of the spacers or the wheel size.
    Event<CarModel&> onCarModelWheelsSpacersEditStarted, onCarModelWheelsSpacersEditFinished;

    std::shared_ptr<CarConfigModel> configModel;  ///< Set by whoever makes the car, before it starts.
    std::shared_ptr<Template> modelPrefab;
    std::shared_ptr<Template> wheelPrefab;

    void Describe(Fields& fields) override;

    /// Empty until the first assembly starts.
    const Ref<CarModel>& loadedModel() const { return _loadedModel; }
    /// From the end of the first assembly on.
    bool isInitialized() const { return _isInitialized; }
    bool isLoading() const { return _isLoading; }

    /// Starts an assembly, or queues one behind the running one. It takes some frames.
    RoutineHandle InstantiateConfig();
    /// Follows a change of the spacers.
    void SetupWheelsPositions();
    void SetupSuspension();
    /// Puts the model on the car's layer, except lit lamps and shadows.
    void SetupLayers();
    /// For a car that will not change again.
    void CleanMemoryAndDisable();

    /// The limits, in metres, that keep the garage's sliders from pushing a tyre through its arch.
    float GetMinSuspensionValueAllowed(bool isFront) const;
    float GetMaxWheelSpacerAllowed(bool isFront) const;
    bool IsTireInsideArchWheel(bool isFront) const;

private:
    /// What an axle's wheels were built from.
    struct WheelChoice {
        std::string alloyWheel, tire, brakeCaliper, brakeDisc;
        CarWheelSize size;
        int brakeDiameterMM = 0;

        static WheelChoice Of(const CarConfigModelWheel& config);
        bool operator==(const WheelChoice&) const = default;
    };

    /// The idents of the parts on the present body.
    struct Shown {
        std::string spoiler, splitter, rearDiffuser, muffler, headlight, tailLight, licensePlate;
        WheelChoice frontWheel, rearWheel;
    };

    /// The lip of the left arch and the outer top of the tyre under it, in the body's space.
    struct ArchAndTop {
        Vec3 arch, top;

        bool IsTireClearOfLip() const;
    };

    void OnCreate() override;

    Routine Assemble(RoutineHandle previous);
    Routine LoadBodywork();
    Routine LoadSplitter();
    Routine LoadSpoiler();
    Routine LoadMufflers();
    Routine LoadRearDiffuser();
    Routine LoadLamps();
    Routine LoadGlass(Ref<CarModelLamp> lamp, std::shared_ptr<CarDataBuiltInPart> tint, std::string* shown,
                      std::string group);
    Routine LoadLicensePlate();
    Routine LoadAxle(bool isFront);
    Routine LoadWheelParts(bool isFront, WheelTemplates* parts);
    /// Tries one after the other until one loads and `isUsable`. `loaded` stays null when none does.
    Routine LoadFirst(std::vector<ContentRef> candidates, std::string group, bool (*isUsable)(const Template&),
                      std::shared_ptr<Template>* loaded);

    void RemoveBodywork();
    void PaintBodywork();
    void SetupPanels();
    void SetupWideKit();
    void BuildAxle(bool isFront, const WheelTemplates& parts);
    void PlaceAxle(bool isFront);

    /// Clears `ident` unless `part`, its entry, exists and fits.
    std::shared_ptr<CarDataBuiltInPart> Resolve(std::string& ident, std::shared_ptr<CarDataBuiltInPart> part) const;
    /// The configuration, then the factory's for this body, then the default car's.
    std::vector<const CarConfigModel*> ChoicesInOrder() const;
    Node& BodyNode() const;
    ArchAndTop GetArchAndTopWheelPos(bool isFront) const;
    float WideningOf(bool isFront) const;

    Ref<ContentLoader> _contentLoader;
    Ref<CarMaterialLoader> _materialLoader;
    Ref<CarDecalLoader> _decalLoader;

    Ref<CarModel> _loadedModel;
    RoutineHandle _assembly;
    bool _isInitialized = false;
    bool _isLoading = false;

    std::string _identBodywork;                  ///< As it was asked for.
    std::shared_ptr<CarDataBodywork> _shownCar;  ///< The default car, if that one could not be had.
    Shown _shown;
    WideKit _bodyworkWideKit;
    WideKit _splitterWideKit;
    bool _areWheelsPositionDirty = false;
};

}  // namespace vantrel
