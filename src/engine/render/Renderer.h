#pragma once

#include <memory>
#include <vector>

#include "engine/render/assets/Material.h"
#include "engine/scene/Component.h"

namespace vantrel {

class DetailLevels;
class DrawList;
struct View;

/// `Only` casts into the sun's map from both faces and is never seen otherwise: a cheaper stand-in for renderers that
/// cast none.
enum class ShadowCasting { Off, On, TwoSided, Only };

/// Base of every component that is drawn in the scene. A subclass that overrides `OnEnable` or `OnDisable` calls these.
class Renderer : public Component {
public:
    /// One for each part of the mesh; a part without one is not drawn. In a file `material` sets the first.
    std::vector<std::shared_ptr<Material>> materials;
    /// Laid over the materials' values for this renderer alone. It then needs draws of its own.
    ShaderValues overrides;
    /// Multiplies the materials' colour, and costs nothing.
    Color tint = Color::WHITE;
    ShadowCasting shadows = ShadowCasting::On;
    bool receivesShadows = true;

    /// The first material, or null.
    std::shared_ptr<Material> GetMaterial() const { return materials.empty() ? nullptr : materials[0]; }
    void SetMaterial(std::shared_ptr<Material> material);
    /// Replaces the first material by a copy for this renderer alone, unless it is that already. Throws without one.
    Material& OwnMaterial();

    bool HasDetailLevels() const { return !_detailLevels.empty(); }

    virtual Bounds WorldBounds() const = 0;
    /// Changes whenever `WorldBounds` would give other bounds than it gave last; 0 where that is not known cheaply. A
    /// subclass that tells it leaves `IsSeenFrom` as it is.
    virtual uint32_t StillBoundsVersion() const { return 0; }
    /// Whether an enabled camera has it in view.
    bool IsVisible() const;
    /// Whether the layer, the bounds, the distance and the level of detail let `view` see it.
    virtual bool IsSeenFrom(const View& view) const;
    /// Adds what is to be drawn. What it adds must stay as it is until the next call.
    virtual void Collect(DrawList& list) = 0;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Set by a subclass whose `IsSeenFrom` can be true for a view that leaves out the node's layer.
    bool _isSeenOffItsLayer = false;

private:
    friend class DetailLevels;
    friend class RendererSet;

    /// The first of `materials`, as a field of its own.
    struct FirstMaterial {
        std::vector<std::shared_ptr<Material>>* materials;
    };
    friend struct Codec<FirstMaterial>;

    struct Membership {
        Ref<DetailLevels> group;
        uint32_t levels;  ///< A bit for each level that shows this renderer.
    };

    FirstMaterial _firstMaterial{&materials};
    std::weak_ptr<Material> _ownMaterial;
    std::vector<Membership> _detailLevels;
    int _slot = -1;  ///< In the `RendererSet`.
    bool _isWatched = false;
    bool _wasVisible = false;
    /// Out of every view's reach, or else within it, while its bounds and layer stay and the views have not moved this
    /// far since.
    struct Unseen {
        uint32_t views = 0;  ///< Of the `RendererSet`'s views.
        uint32_t bounds = 0;
        int layer = -1;
        bool isOutOfReach = false;
        double untilTravel = 0;  ///< Metres.
    } _unseen;
    /// Wholly outside one of the planes of each view that holds its layer, while its bounds and layer stay and the
    /// views have not turned and moved enough since to bring it in.
    struct Outside {
        uint32_t views = 0;  ///< Of the `RendererSet`'s views.
        uint32_t bounds = 0;
        int layer = -1;
        float margin = 0;                        ///< Metres beyond the plane, less what rounding may lose.
        float reach = 0;                         ///< Metres from the farthest view to the farthest corner.
        double turn = 0, shift = 0, travel = 0;  ///< The `RendererSet`'s sums when it was noted.
    } _outside;
};

}  // namespace vantrel
