#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/car/catalogue/config/CarConfigDecal.h"
#include "game/car/model/parts/CarMaterialGroup.h"

namespace vantrel {

class Camera;
class CommandList;
class RenderTarget;
class Texture;

/// Paints pictures, as the camera on its node would throw them onto some renderers, into textures laid out by those
/// renderers' UVs. Nothing is drawn at once: the camera does it later in the frame, in the order of asking.
class DecalProjector : public Component {
public:
    struct Look {
        Color color = Color::WHITE;
        Vec2 scale{1};  ///< The share of the camera's view that the picture covers.
        bool mirrorX = false;
        DecalProjectorGradient gradient = DecalProjectorGradient::None;
        bool isGizmo = false;  ///< Only its shape, in `color`.
    };

    /// Otherwise a renderer that is both disabled and on an inactive node is left out.
    bool renderInactiveAndDisabledRenderers = false;
    /// What keeps a picture off the surfaces that lie well behind it, besides the renderers that are painted.
    MeshRenderers obstacles;

    void Describe(Fields& fields) override;

    Camera& GetCamera() const;
    std::shared_ptr<RenderTarget> CreateRenderTexture(const std::string& name, int size) const;

    /// From where the camera stands now.
    void RenderDecal(std::shared_ptr<Texture> decal, const Look& look, const MeshRenderers& renderers,
                     std::shared_ptr<RenderTarget> dst, bool clearDst);
    /// Lays `src` over `dst`.
    void RenderBlit(std::shared_ptr<RenderTarget> src, std::shared_ptr<RenderTarget> dst, bool clearDst);
    void ClearTexture(std::shared_ptr<RenderTarget> dst);
    /// Drops whatever has not been drawn yet.
    void ReleaseMemory();

private:
    void OnCreate() override;
    void OnDisable() override;
    CommandList& BeginDrawing(std::shared_ptr<RenderTarget> dst, bool clearDst);
    void DrawAll(CommandList& commands, const MeshRenderers& renderers,
                 const std::shared_ptr<Material>& material) const;
    Routine ReleaseAtEndOfFrame();

    std::shared_ptr<Material> _materialProjector;
    std::shared_ptr<Material> _materialBlit;
    std::shared_ptr<Material> _materialGizmo;
    std::shared_ptr<RenderTarget> _nearestRT;
    RoutineHandle _release;
};

}  // namespace vantrel
