#pragma once

#include <deque>

#include "engine/render/Renderer.h"

namespace vantrel {

class Mesh;

/// Strips that tyres leave on the ground, in the world. One serves every wheel; the oldest pieces fade and make room.
class SkidMarks : public Renderer {
public:
    /// The end of one wheel's strip, which the wheel keeps. Reset it when the wheel stops marking.
    class Trail {
    public:
        void Reset() { _points = 0; }

    private:
        friend class SkidMarks;

        int _points = 0;
        Vec3 _position, _side;
        Color _color;
        float _length = 0;
    };

    int maxPieces = 1024;
    float minDistance = 0.3f;  ///< Metres from one cross-section to the next.
    float maxDistance = 6;     ///< A longer jump starts a new strip.
    float lift = 0.02f;        ///< Metres above the ground.

    /// Draws the strip on to a point of the ground. The colour's alpha is the strength of the mark.
    void Extend(Trail& trail, Vec3 point, Vec3 normal, float width, Color color);
    void Clear();
    int PieceCount() const { return static_cast<int>(_pieces.size()); }

    Bounds WorldBounds() const override { return _bounds; }
    void Collect(DrawList& list) override;
    void Describe(Fields& fields) override;

private:
    struct Section {
        Vec3 position, side;
        Color color;
        float length;
    };

    void Rebuild();

    std::deque<std::array<Section, 2>> _pieces;
    Bounds _bounds;
    std::shared_ptr<Mesh> _mesh;
    bool _isStale = false;
};

}  // namespace vantrel
