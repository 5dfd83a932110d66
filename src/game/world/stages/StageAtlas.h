#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Where the named roads and places of a stage are. It is baked with the stage.
class StageAtlas : public Asset {
public:
    struct Place {
        Vec3 position;
        Quat rotation;

        void Describe(Fields& fields);
    };

    struct Road {
        std::vector<Vec3> points;  ///< Evenly spaced along its middle. The last of a loop is the first.
        float length = 0;
        float width = 0;

        void Describe(Fields& fields);

        /// Looks along the road. Metres beyond its ends are held, or go round a loop.
        Place At(float distance) const;
    };

    OrderedMap<std::string, Road> roads;
    OrderedMap<std::string, Place> places;  ///< The junctions too.
    Rect mapArea;                           ///< The ground that the map picture shows, with +z up.

    void Describe(Fields& fields) override;
};

/// Gives a stage's scene its atlas.
class StageMap : public Component {
public:
    std::shared_ptr<StageAtlas> atlas;

    /// That of the node's own scene, or else of any.
    static Ref<StageMap> For(const Node& node);

    void Describe(Fields& fields) override;
};

/// Moves its node onto the stage when it is created. With a `place` or a `road`, the node's authored position and
/// rotation count from there: x to the right, z ahead. Otherwise x and z stay, and y counts from the ground.
class StagePlacement : public Component {
public:
    std::string place;
    std::string road;
    float distance = 0;       ///< Metres along the road.
    bool isReversed = false;  ///< Faces the other way.

    void Describe(Fields& fields) override;

    /// Empty when the atlas knows no such place or road.
    std::optional<StageAtlas::Place> FindAnchor(const StageAtlas& atlas) const;

private:
    void OnCreate() override;
};

}  // namespace vantrel
