#pragma once

#include <array>
#include <optional>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Label;
class UIStar;
struct MissionResult;

/// One of the numbers of the running mission. It shows itself for the kinds that have that number.
class MissionDisplay : public Component {
public:
    Ref<Node> root;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;

private:
    /// Reads what it needs of the mission, and says whether it has anything to show.
    virtual bool Prepare() = 0;
    virtual void Refresh(const MissionResult& result) = 0;

    void OnCreate() override { root->SetActive(false); }
    void OnFrame() override;
};

class MissionUIRacePosition : public MissionDisplay {
public:
    Ref<Label> textRacePosition, textNumCars;

    void Describe(Fields& fields) override;

private:
    bool Prepare() override;
    void Refresh(const MissionResult& result) override;
};

class MissionUIRaceProgress : public MissionDisplay {
public:
    Ref<Label> textProgress;

    void Describe(Fields& fields) override;

private:
    bool Prepare() override;
    void Refresh(const MissionResult& result) override;
};

class MissionUIScore : public MissionDisplay {
public:
    Ref<Label> textScore;

    void Describe(Fields& fields) override;

private:
    bool Prepare() override;
    void Refresh(const MissionResult& result) override;

    int _lastScore = 0;
};

/// The score that the next star takes.
class MissionUITargetScore : public MissionDisplay {
public:
    Ref<Label> textTargetScore;
    Ref<UIStar> star1, star2, star3;

    void Describe(Fields& fields) override;

private:
    bool Prepare() override;
    void Refresh(const MissionResult& result) override;

    std::array<int, 3> _targetScores{};
};

/// The best time limit that can still be met.
class MissionUITargetTime : public MissionDisplay {
public:
    Ref<Label> textTargetTime;
    Ref<UIStar> star1, star2, star3;

    void Describe(Fields& fields) override;

private:
    bool Prepare() override;
    void Refresh(const MissionResult& result) override;

    std::array<float, 3> _targetTimes{};
};

/// The time since the start, or the time that is left to reach a score.
class MissionUITime : public MissionDisplay {
public:
    Ref<Label> textTime;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    bool Prepare() override;
    void Refresh(const MissionResult& result) override;
    void OnPenalty();

    Color _textColor;
    std::optional<float> _reverseTotalTime;
};

}  // namespace vantrel
