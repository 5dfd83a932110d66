#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/car/model/decals/CarDecalLayer.h"

namespace vantrel {

class CarModelLoader;
class ContentLoader;
class DecalProjector;
class RenderTarget;

/// Draws a car's vinyls into one texture, which its paints show. In the garage it also edits them: its layers and
/// those of `configDecal` always stand in the same order.
class CarDecalLoader : public Component {
public:
    using Layer = std::shared_ptr<CarDecalLayer>;

    /// For the garage to enforce.
    static constexpr int MAX_LAYERS = 16;

    Event<const Layer&> onCarDecalLayerAdded, onCarDecalLayerTextureLoaded;
    Event<const Layer&> onCarDecalLayerStartEdit, onCarDecalLayerStopEdit;
    Event<> onCarDecalLayerRemoved, onCarDecalAllLayersRemoved, onCarDecalLayersReordered;

    /// These three are set by whoever makes the car, before it starts.
    std::shared_ptr<CarConfigDecal> configDecal = std::make_shared<CarConfigDecal>();
    int decalTextureSize = 2048;  ///< Pixels.
    bool editable = false;

    std::string decalTextureName = "_DecalTex";
    Ref<DecalProjector> decalProjector;

    void Describe(Fields& fields) override;

    /// Loads the layers' pictures and draws them onto the model, which must be built.
    RoutineHandle InstantiateConfig();
    /// Follows a change of the body.
    void SetupAllLayerRenderers();
    void AssignResultTexture(Material& material);
    /// Follows a change of the layer's decal. `action` runs afterwards, whether the picture came or not.
    RoutineHandle LoadLayerTexture(Layer layer, std::function<void()> action = {});
    /// Follows any other change of a layer.
    void Render();
    /// Keeps only the result. Call it no earlier than the frame after the last drawing.
    void CleanMemoryAndDisable();

    int GetLayerCount() const { return static_cast<int>(_layers.size()); }
    /// Null when there is no such layer.
    Layer GetLayer(int index) const { return index >= 0 && index < GetLayerCount() ? _layers[index] : nullptr; }
    Layer GetLastLayer() const { return GetLayer(GetLayerCount() - 1); }
    Layer GetEditLayer() const { return GetLayer(_editLayerIndex); }
    /// -1 when it is not one of this car's.
    int GetLayerIndex(const Layer& layer) const;
    /// Whether a decal has been chosen for it.
    bool IsLayerDecalValid(const Layer& layer) const { return layer && !layer->config->decalIdent.empty(); }
    bool IsEditLayerDecalValid() const { return IsLayerDecalValid(GetEditLayer()); }

    /// On top, aimed at the car's left side.
    Layer AddLayer(const std::string& decalIdent);
    /// Just above the edited layer. Null when none is edited.
    Layer DuplicateEditLayer();
    void RemoveLayer(int index);
    void RemoveLayer(const Layer& layer) { RemoveLayer(GetLayerIndex(layer)); }
    void RemoveEditLayer() { RemoveLayer(_editLayerIndex); }
    void RemoveAllLayers();
    void RemoveInvalidDecalLayers();

    /// The edited layer blinks now and then.
    void StartEditLayer(int index);
    void StartEditLayer(const Layer& layer) { StartEditLayer(GetLayerIndex(layer)); }
    void StopEditLayer();
    /// Moves the edited layer up or down the stack.
    void SetNewEditLayerIndex(int newIndex);

private:
    using Target = std::shared_ptr<RenderTarget>;

    void OnCreate() override;
    void OnStart() override { CreateTextures(); }
    void CreateTextures();

    Routine LoadLayers();
    Routine LoadTexture(Layer layer, std::function<void()> action);
    void SetupLayerRenderers(CarDecalLayer& layer);
    void InsertLayer(int index, const Layer& layer);
    void EraseLayer(int index);

    /// Clears `dst` and draws the layers from `first` up to, but without, `end`.
    void RenderLayers(int first, int end, const Target& dst);
    void RenderLayer(const CarDecalLayer& layer, const Target& dst, bool isGizmo = false);
    void RenderPrevAndNextLayers();
    Routine Blink();

    Ref<CarModelLoader> _modelLoader;
    Ref<ContentLoader> _contentLoader;
    std::vector<Layer> _layers;

    Target _resultRT;
    /// The layers below the edited one, those above it, and its blinking shape. A change then redraws only one layer.
    Target _prevRT, _nextRT, _gizmoRT;
    int _editLayerIndex = -1;
    Color _gizmoColor = Color::CLEAR;
    RoutineHandle _blink;
};

}  // namespace vantrel
