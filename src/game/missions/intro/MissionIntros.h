#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Mission;

/// The shots that play behind black bars while a countdown runs. Their clip calls `OnFinishIntro`.
class MissionIntro : public Component {
public:
    Ref<Node> shotB;  ///< Switched on a frame after the set piece.

    void Describe(Fields& fields) override;

    void OnFinishIntro();

private:
    virtual bool SuitsMission() const = 0;
    virtual Node& SetPiece() const = 0;
    virtual void PlaceSetPiece() {}

    void OnEnable() override;
    Routine Play(Ref<Mission> mission);
};

class RaceIntro : public MissionIntro {
public:
    Ref<Node> frontGrid;  ///< Put on the first checkpoint.

    void Describe(Fields& fields) override;

private:
    bool SuitsMission() const override;
    Node& SetPiece() const override { return *frontGrid; }
    void PlaceSetPiece() override;
};

/// For every kind that the player drives alone.
class TimeAttackIntro : public MissionIntro {
public:
    Ref<Node> frontGrid;  ///< Put on the player's car.

    void Describe(Fields& fields) override;

private:
    bool SuitsMission() const override;
    Node& SetPiece() const override { return *frontGrid; }
    void PlaceSetPiece() override;
};

class DragIntro : public MissionIntro {
public:
    Ref<Node> root;  ///< Put where the drag strip says.

    void Describe(Fields& fields) override;

private:
    bool SuitsMission() const override;
    Node& SetPiece() const override { return *root; }
    void OnStart() override;
};

/// Free roam has no intro, so it is over at once.
class SandboxIntro : public Component {
    void OnEnable() override;
};

}  // namespace vantrel
