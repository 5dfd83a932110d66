#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/text/Languages.h"
#include "game/driving/skills/CarSkillScore.h"

namespace vantrel {

class CarPhysics;
class CarSkillChain;

/// Watches the player's car for one kind of feat. One of each kind sits beside the chain, on the car's skill root.
class CarSkill : public Component {
public:
    using Type = CarSkillType;
    using Level = CarSkillLevel;

    struct LevelTable {
        struct Entry {
            Level level = Level::Standard;
            int score = 0;
            float skillValue = 0;  ///< The least measure that reaches this level.
            LocalizedText localizedString;

            void Describe(Fields& fields);
        };

        std::string skillValueComments;  ///< Tells the author what is measured.
        std::vector<Entry> entries{
            {Level::Standard, 100}, {Level::Great, 250}, {Level::Awesome, 500}, {Level::Ultimate, 1000}};

        void Describe(Fields& fields);

        /// The highest level that `value` reaches, or null.
        const Entry* GetEntryWithValueMaxIsBetter(float value) const;
    };

    bool isSpecial = false;  ///< Shown on the sign with the icon.
    ContentRef icon;
    LevelTable levelTable;
    float multiplier = 1;  ///< Perks raise it.

    void Describe(Fields& fields) override;

    Type kind() const { return _kind; }
    const Ref<CarPhysics>& car() const { return _car; }
    void Reset() { multiplier = 1; }

protected:
    using Entry = LevelTable::Entry;

    /// The levels that one feat has been awarded so far.
    using Levels = std::vector<Level>;

    explicit CarSkill(Type kind) : _kind(kind) {}

    /// An override calls this first.
    void OnEnable() override;

    bool IsInitialized() const { return _initialized; }
    const Ref<CarSkillChain>& chain() const { return _chain; }
    bool IsOwnCar(const CarPhysics& other) const { return _car == &other; }
    /// Negative when rolling backwards.
    float SpeedKMH() const;
    bool IsGrounded() const;
    Vec3 Velocity() const;

    const Entry* EntryAt(float value) const { return levelTable.GetEntryWithValueMaxIsBetter(value); }
    /// The listeners run before this returns, and may award further skills.
    void Award(const Entry& entry) const { Award(_kind, entry); }
    /// False when the value reaches no level.
    bool AwardAt(float value) const;
    /// Awards the level that `value` reaches, unless it is among `performed`, which it then joins.
    void AwardNewLevel(float value, Levels& performed) const;
    /// Awards another kind from its own table, but with this one's multiplier, sign and icon.
    void AwardHosted(const CarSkill& hosted) const;

private:
    /// Once, when the car has started up.
    virtual void OnInitialized() {}

    Routine Initialize();
    void Award(Type kind, const Entry& entry) const;

    Type _kind;
    Ref<CarPhysics> _car;
    Ref<CarSkillChain> _chain;
    bool _initialized = false;
};

/// Keeps a car's skills switched off, unless a mission finds it to be the player's.
class CarSkillEnabler : public Component {
public:
    Ref<Node> skillRoot;

    void Describe(Fields& fields) override { fields("skillRoot", skillRoot, Required); }

private:
    void OnCreate() override { skillRoot->SetActive(false); }
    void OnEnable() override;
    void OnMissionInitialized();
};

}  // namespace vantrel
