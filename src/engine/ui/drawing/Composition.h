#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/drawing/DrawBatches.h"
#include "engine/ui/drawing/Painting.h"

namespace vantrel {

class Canvas;
class Control;
class FadeGroup;
class Graphic;
class Mask;
class Node;

/// The graphics of one canvas, joined into as few runs as their order allows. It is put together again only when one
/// of them has changed.
class Composition {
public:
    struct Shown {
        Ref<Graphic> graphic;
        float alpha = 1;
        Rect window;  ///< The box around the part of the screen that its masks leave open.
    };

    explicit Composition(Canvas& canvas) : _canvas(canvas) {}

    /// In pixels for a canvas on the screen, and in its own units for one in the world.
    const Painting& Compose();
    /// How the last composition is drawn, with indices into its vertices.
    const DrawBatches& Batches() const { return _batches; }
    /// The graphics that are not faded out, from the back. Nothing is painted for this.
    std::vector<Shown> List();

private:
    /// What the groups, masks and controls above a graphic do to it.
    struct Effect {
        float alpha = 1;
        float press = 0;
        Vec2 pressCenter;
        bool isDisabled = false;
        std::vector<HalfPlane> planes;
        Rect window;

        bool operator==(const Effect&) const = default;
    };

    struct Scope {
        int parent = -1;
        Ref<FadeGroup> group;
        Ref<Control> control;
        Ref<Mask> mask;
        Effect effect;
    };

    /// How a graphic went into the composition.
    struct State {
        float alpha = 0;
        int paintingVersion = 0;
        Vec2 right, up, origin;

        bool operator==(const State&) const = default;
    };

    struct Entry {
        Ref<Graphic> graphic;
        int scope = 0;
        const Painting* painting = nullptr;  ///< Null while it is not seen.
        State state;
    };

    /// These return whether anything has changed.
    bool UpdateStructure();
    bool UpdateScopes();
    bool UpdateEntries();

    void Gather(const Node& node, int scope);
    int OpenScope(Scope scope);
    Effect EffectOf(const Scope& scope) const;
    /// In the canvas's units.
    float PixelSize() const;
    Mat4 MatrixOf(const Node& node) const;
    void Append(const Entry& entry);
    void AppendPlaced(const Painting& placed);

    Canvas& _canvas;
    std::vector<Scope> _scopes;
    std::vector<Entry> _entries;
    int _structureVersion = -1;
    bool _isOnScreen = true;
    bool _isComposed = false;
    Painting _composed, _placed, _clipped;
    DrawBatches _batches;
};

}  // namespace vantrel
