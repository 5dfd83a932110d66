#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class CarPhysics;
class DailyMissionData;
struct CurrencyValue;

/// The base of the daily-mission kinds. A kind is enabled only while today's set holds its mission, not completed.
class IDailyMission : public Component {
public:
    static inline Event<IDailyMission&> onDailyMissionInitialized;
    static inline Event<IDailyMission&> onDailyMissionCompleted;
    /// With what the claim actually paid.
    static inline Event<const DailyMissionData&, const CurrencyValue&> onDailyMissionRewarded;
    static inline Event<IDailyMission&, float> onDailyMissionProgressed;

    std::shared_ptr<DailyMissionData> data;

    void Describe(Fields& fields) override;

    void Initialize();
    void CheckEnabling();
    /// After a new set is handed out: enabled again or not, and with today's targets and progress rather than
    /// yesterday's.
    void OnMissionsRefreshed();

    bool LoadTarget(int& target) const;
    bool LoadTarget(float& target) const;
    bool LoadTargets(int& first, int& second) const;
    bool LoadTargets(float& first, float& second) const;
    void LoadTargetAndProgress(int& target, int& progress) const;
    void LoadTargetAndProgress(float& target, float& progress) const;
    /// A completed mission never becomes uncompleted. Nothing is saved without today's entry.
    void SaveProgress(bool completed) const;
    void SaveProgress(float progress, bool completed) const;
    void SaveProgress(int progress, bool completed) const;

protected:
    void OnStart() override;
    /// Reads the targets and the saved progress.
    virtual void LoadState() {}
    /// False for the kinds that announce themselves later, once what they measure is ready.
    virtual bool IsReadyAtStart() const { return true; }
    /// A new set has come while the kind was measuring: what it measured belongs to the old one.
    virtual void RestartMeasuring() {}
    /// Saved, announced, and switched off.
    void Complete();

    Ref<CarPhysics> _car;
};

}  // namespace vantrel
