#pragma once

#include <string>

#include "engine/content/Content.h"
#include "engine/scene/Component.h"
#include "engine/text/Languages.h"

namespace vantrel {

/// A car that new stars have unlocked, or the one that they have brought nearest.
struct ItemUnlock {
    enum class UnlockType { Stage, Car };

    bool isUnlocked = false;
    UnlockType unlockType = UnlockType::Car;
    std::string ident;
    ContentRef icon;
    std::string description;     ///< In the language chosen, ready to show.
    int levelsLeftToUnlock = 0;  ///< Stars still missing.

    bool showInScreen() const { return true; }
};

/// Works out, whenever a payout has raised the player's stars, which cars they have unlocked.
class ItemUnlockManager : public Component {
public:
    static inline Event<const ItemUnlock&> onItemUnlockChanged;

    bool notifyNextToUnlockItem = false;
    LocalizedText localizedStringCarUnlocked, localizedStringLeftToUnlock;

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void CheckUnlocks();

    int _collectedStars = 0;
};

}  // namespace vantrel
