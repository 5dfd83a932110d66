#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/frame/DrawList.h"
#include "engine/render/frame/View.h"

namespace vantrel {

class Camera;

/// Everything that cameras may draw.
class RendererSet {
public:
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    void AddInstances(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                      std::span<const Mat4> matrices, int layer);
    /// Keeps `owner` until the instances are forgotten, and the matrices where they are.
    void AddInstances(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                      std::span<const Mat4> matrices, std::shared_ptr<const void> owner, int layer);
    void ForgetInstances();

    /// Adds what the list's view sees.
    void Collect(DrawList& list) const;
    /// Tells the nodes that want to know when they come into view or leave it.
    void ReportVisibility(const std::vector<Ref<Camera>>& cameras);

private:
    struct Instances {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<Material> material;
        std::shared_ptr<const void> owner;  ///< Of `shared`, when the matrices were not copied.
        std::span<const Mat4> shared;
        size_t first, count;  ///< In `_matrices`, when they were.
        int layer;
    };

    /// What a view held at the last report, to tell how far it has moved since.
    struct ViewReach {
        LayerSet layers;
        std::array<float, Layers::COUNT> cullDistances;
        Vec3 position;
        std::array<Plane, 6> planes;
    };

    /// A renderer whose node wants to know when it comes into view or leaves it.
    struct Watched {
        Ref<Renderer> renderer;
        /// Within the reach and the planes of one view, while its bounds and layer stay and the views have not moved
        /// and turned enough since to take it out.
        struct Seen {
            uint32_t views = 0;  ///< Of `_viewsVersion`.
            uint32_t bounds = 0;
            int layer = -1;
            float margin = 0;                        ///< Metres inside the nearest plane, less what rounding may lose.
            float within = 0;                        ///< Metres within the view's reach, less the same.
            float reach = 0;                         ///< Metres from the view to the farthest corner.
            double turn = 0, shift = 0, travel = 0;  ///< The sums when it was noted.
        } seen;
    };

    void Watch(Renderer& renderer);
    void FollowViews(std::span<const View> views);
    bool IsStillSeen(const Watched& watched) const;
    void NoteSeen(Watched& watched, const View& view, uint32_t boundsVersion);
    bool IsStillUnseen(const Renderer& renderer) const;
    /// `boundsVersion` is the renderer's `StillBoundsVersion`.
    void NoteUnseen(Renderer& renderer, std::span<const View> views, uint64_t asked, uint32_t boundsVersion);
    bool IsStillOutside(const Renderer& renderer) const;
    void NoteOutside(Renderer& renderer, std::span<const View> views, uint64_t asked, uint32_t boundsVersion);

    std::vector<Renderer*> _renderers;
    std::vector<Watched> _watched;
    size_t _nextToReconsider = 0;
    std::vector<ViewReach> _lastViews;
    uint32_t _viewsVersion = 0;  ///< Changes whenever a view is added, removed, or sees other layers or as far.
    double _viewTravel = 0;      ///< Metres: in each report, the most that a view had moved, added up.
    /// In each report, the most that the normal of a view's plane had changed by, added up: how far a point comes
    /// nearer a plane for each metre that it lies from the view.
    double _viewTurn = 0;
    /// Metres: in each report, the most that a view's own position had come nearer one of its planes, added up.
    double _viewShift = 0;
    std::vector<Instances> _instances;
    std::vector<Mat4> _matrices;
};

}  // namespace vantrel
