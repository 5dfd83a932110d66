/*
 * Turns a few corner points into a course: a painted mesh, a road graph and a template that places
 * the paint, lanes, bounds and cones. Bake first builds the centre line and sets its height. The
 * helpers then read that one line by distance along it and offset across it, so they agree on
 * where the course runs.
 */
#include "engine/render/model/Model.h"
#include "game/road/graph/RoadGraph.h"
#include "tools/bake/Recipe.h"
#include "tools/bake/model/ModelPart.h"
#include "tools/bake/model/Solids.h"
#include "tools/bake/stage/authoring/CenterLine.h"

namespace vantrel {
namespace {

constexpr float LEAD_IN = 10, RUN_OUT = 35;  ///< Metres of course before the start and after the finish.
constexpr float GRAPH_SPACING = 8;
constexpr float KERB_WIDTH = 0.7f, KERB_LENGTH = 2, LINE_WIDTH = 0.25f;
constexpr float BEND_RADIUS = 90;  ///< Anything tighter has kerbs and more cones.
constexpr float ARROW_SPACING = 30;
constexpr float BOX_LENGTH = 8;

constexpr Color TRACK{0.19f, 0.27f, 0.38f}, KERB_RED{0.85f, 0.16f, 0.16f}, PAINT{0.95f, 0.95f, 0.93f},
    ARROW{1, 0.5f, 0.12f};

Value Placed(const std::string& name, const std::string& source, Vec3 position, float yaw) {
    Value node;
    node.Set("name", name);
    node.Set("template", source);
    node.Set("position", WriteValue(position));
    node.Set("rotation", WriteValue(Vec3(0, yaw, 0)));
    return node;
}

}  // namespace

/// The layout of a time attack, painted on level paving and lined with cones: templates/courses/NAME.yaml, and its road
/// graph catalogues/courses/NAME.yaml.
class CourseRecipe : public Recipe {
public:
    void Describe(Fields& fields) override {
        fields("name", _name, Required);
        fields("via", _via, Required);
        fields("height", _height);
        fields("width", _width);
        fields("runOff", _runOff);
        fields("coneSpacing", _coneSpacing);
    }

    void Bake(Oven& oven) override {
        _line = CenterLine::Through(_via, false);
        // Corners carry no height, so the points are levelled here, before a helper samples the
        // line.
        for (Vec3& point : _line.points) point.y = _height;

        const std::string model = fmt::format("models/courses/{}.glb", _name);
        ModelNode paint = ToNode("Paint", {{"missions/CoursePaint", Markings()}});
        paint.extras.Set("MeshRenderer", Value::Map()).Set("shadows", "Off");
        oven.Write(model, WriteGlb(paint));
        oven.WriteYaml(fmt::format("catalogues/courses/{}.yaml", _name), Graph());

        Value course;
        course.Set("name", _name);
        course.Set("children",
                   Value::List({Placed("Paint", model, {}, 0), Lane("Start lane", "StartLane", LEAD_IN),
                                Lane("Finish lane", "FinishLane", _line.Length() - RUN_OUT), TrackBounds(), Cones()}));
        oven.WriteYaml(fmt::format("templates/courses/{}.yaml", _name), course);
    }

private:
    // Curvature is one over the radius, with a sign for the side it turns to. A radius of 60 gives
    // 0.017, above the limit of 0.011, and counts as a bend.
    bool IsBend(float distance) const { return std::abs(_line.CurvatureAt(distance)) > 1 / BEND_RADIUS; }

    /// A piece of paint between two distances along the line and two offsets across it.
    Shape Patch(float from, float to, float left, float right, Color color) const {
        // Each row runs from right to left and the nearer row comes first, as in the arrows below,
        // so that both sheets face the same way.
        return Solids::Sheet({{_line.At(from, right), _line.At(from, left)}, {_line.At(to, right), _line.At(to, left)}})
            .Tint(color);
    }

    Shape Markings() const {
        const float half = _width / 2;
        Shape paint;
        // Whole pieces only: a line of 101 m gets 50 pieces, and its last metre stays unpainted.
        for (int piece = 0; piece < FloorToInt(_line.Length() / KERB_LENGTH); ++piece) {
            const float from = static_cast<float>(piece) * KERB_LENGTH, to = from + KERB_LENGTH;
            const float edge = IsBend(from) ? KERB_WIDTH : LINE_WIDTH;
            // On a bend even pieces are red and odd ones white, so the kerb changes colour every 2
            // m. Elsewhere the edge is a narrow white line.
            const Color color = IsBend(from) && piece % 2 == 0 ? KERB_RED : PAINT;
            paint.Append(Patch(from, to, -half, half, TRACK));
            paint.Append(Patch(from, to, -half - edge, -half, color)).Append(Patch(from, to, half, half + edge, color));
        }
        // Arrows start half a spacing into the course. On a line of 200 m they stand at 25, 55,
        // 85, 115 and 145, since the finish is at 165.
        for (float at = LEAD_IN + ARROW_SPACING / 2; at < _line.Length() - RUN_OUT; at += ARROW_SPACING) {
            const auto row = [&](float ahead) -> std::vector<Vec3> {
                return {_line.At(at + ahead, 1.4f), _line.At(at + ahead + 1.6f), _line.At(at + ahead, -1.4f)};
            };
            // The second row lies 1.1 m ahead of the first, which gives the arrow its thickness.
            // The small lift keeps it from flickering against the track under it.
            paint.Append(Solids::Sheet({row(0), row(1.1f)}).Move(UP * 0.01f).Tint(ARROW));
        }
        return paint.Move(UP * 0.012f).ProjectUv(0.25f);
    }

    Value Graph() const {
        RoadGraph graph;
        RoadGraph::Stretch& stretch = graph.stretches.emplace_back();
        stretch.trafficSpeed = 0;
        // Rounding up keeps the spacing at 8 m or less: 100 m gives 13 steps of 7.7 m, and so 14
        // points with one on each end.
        const int steps = CeilToInt(_line.Length() / GRAPH_SPACING);
        for (int i = 0; i <= steps; ++i) {
            graph.points.push_back(
                {_line.At(_line.Length() * static_cast<float>(i) / static_cast<float>(steps)), _width});
            stretch.points.push_back(i);
        }
        Value document = WriteValue(graph);
        document.Set("type", graph.GetType().name);
        return document;
    }

    Value Lane(const std::string& name, std::string_view kind, float distance) const {
        Value lane = Placed(name, fmt::format("templates/track/{}.yaml", kind), _line.At(distance),
                            YawOf(_line.DirectionAt(distance)));
        lane.Set("scale", WriteValue(Vec3(_width + 2, 4, 1)));
        return lane;
    }

    Value TrackBounds() const {
        Value boxes = Value::List();
        // Boxes are twice as long as their spacing, so that neighbours overlap and leave no wedge
        // open on the outside of a bend. They reach from 2 m below the line to 14 m above it.
        for (float at = 0; at < _line.Length(); at += BOX_LENGTH) {
            Value& box = boxes.Append(Value::Map());
            box.Set("center", WriteValue(_line.At(at) + UP * 6.f));
            box.Set("size", WriteValue(Vec3(_width + 2 * _runOff, 16, 2 * BOX_LENGTH)));
            box.Set("rotation", WriteValue(Vec3(0, YawOf(_line.DirectionAt(at)), 0)));
        }
        Value bounds = Placed("Bounds", "templates/track/TrackBounds.yaml", {}, 0);
        bounds.Set("with", Value::Map()).Set("boxes", boxes);
        return bounds;
    }

    Value Cones() const {
        Value cones = Value::List();
        for (const float side : {-1.f, 1.f}) {
            const float offset = side * (_width / 2 + KERB_WIDTH + 0.4f);
            // The loop steps itself, as the gap depends on the place. With the defaults and a
            // radius of 60, the inner cones are 6.1 m off the line and advance 12 * 0.5 / 0.9 =
            // 6.7 m along it, the outer ones 5.4 m. The floor of 0.3 keeps the step positive and
            // bounded where a bend is tighter than the offset.
            for (float at = LEAD_IN + _coneSpacing; at < _line.Length() - RUN_OUT;) {
                cones.Append(Placed("Cone", "templates/missions/PenaltyCone.yaml", _line.At(at, offset),
                                    YawOf(_line.DirectionAt(at))));
                // The inside of a bend is shorter than the middle.
                at += _coneSpacing * (IsBend(at) ? 0.5f : 1) / std::max(1 - offset * _line.CurvatureAt(at), 0.3f);
            }
        }
        Value group;
        group.Set("name", "Cones");
        group.Set("children", cones);
        return group;
    }

    std::string _name;
    std::vector<Corner> _via;  ///< [x, z, radius].
    float _height = 0;
    float _width = 10;
    float _runOff = 5;        ///< Metres beside the course in which a car is not yet out.
    float _coneSpacing = 12;  ///< Metres, on a straight.
    CenterLine _line;
};

REGISTER_RECIPE(CourseRecipe);

}  // namespace vantrel
