#pragma once

#include <functional>
#include <map>

#include "engine/scene/Component.h"

namespace vantrel {

class AchievementData;

/// The logic of one achievement: measures its metric and completes it once the metric reaches the target.
class IAchievement : public Component {
public:
    static inline Event<IAchievement&> onAchievementCompleted;
    /// With the metric in whole steps.
    static inline Event<IAchievement&, int> onAchievementProgress;

    std::shared_ptr<AchievementData> data;  ///< Set by the manager right after creation.

    virtual void Evaluate() = 0;
    /// The description on the achievements screen.
    virtual std::string GetLocalizedString() const = 0;
    virtual int GetCurrentSteps() const { return 0; }

    bool IsCompleted() const;
    /// Once for the life of the save record.
    void SetCompleted();
    bool IsRewarded() const;
    void SetRewarded();
    void ReportProgress(int steps) { onAchievementProgress(*this, steps); }

    const std::string& ident() const;

protected:
    void OnStart() override { Evaluate(); }

    /// The description, with what is left while it is not completed and something has been done.
    std::string DescriptionWithProgress(bool hasProgress, const std::string& progress) const;

private:
    mutable bool _isCompleted = false;
};

/// Lives for the whole process, and gives every achievement of the catalogue the logic that its entry names.
class AchievementManager : public Component {
public:
    using Maker = std::function<IAchievement&(Node&)>;

    static inline Ref<AchievementManager> instance;

    /// The kinds by the names that the catalogue gives them.
    static std::map<std::string, Maker, std::less<>>& Kinds();

    /// In the order of the catalogue; an entry whose logic was not made is left out.
    std::vector<Ref<IAchievement>> GetAllAchievements() const;
    void ReevaluateAll();

private:
    void OnCreate() override;
    void OnStart() override;

    std::map<std::string, Ref<IAchievement>, std::less<>> _achievementsByIdent;
};

}  // namespace vantrel
