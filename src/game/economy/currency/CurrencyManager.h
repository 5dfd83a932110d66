#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/economy/currency/CurrencyValue.h"

namespace vantrel {

class SaveCommit;

/// The one way in which the player's stashes change. The texts are for analytics.
class CurrencyManager {
public:
    /// The amount and where it came from.
    static inline Event<const CurrencyValue&, const std::string&> onCurrencyAdded;
    /// The amount, the item's name and its category.
    static inline Event<const CurrencyValue&, const std::string&, const std::string&> onCurrencySpentSucceeded;
    static inline Event<const CurrencyValue&> onCurrencySpendFailed;

    static void Add(const CurrencyValue& value, const std::string& from);
    /// A grant that goes with a change elsewhere, such as the claim that it pays: `with` changes the records of the
    /// caller's own and adds them to the commit, which saves them with the stash as one.
    static void Add(const CurrencyValue& value, const std::string& from,
                    const std::function<void(SaveCommit& grant)>& with);
    /// Into the commit's stash, to be saved with what the commit holds; `onCurrencyAdded` comes once it is saved.
    static void Add(const CurrencyValue& value, const std::string& from, SaveCommit& commit);
    /// False, with nothing charged, when the stash does not cover it.
    static bool Spend(const CurrencyValue& value, const std::string& itemName, const std::string& itemCategory);
    /// A purchase: once the stash covers the price, `grant` changes the records of the caller's own that get what
    /// was bought and adds them to the commit, which saves them with the stash as one. `grant` is not called when the
    /// stash does not cover it.
    static bool Spend(const CurrencyValue& value, const std::string& itemName, const std::string& itemCategory,
                      const std::function<void(SaveCommit& purchase)>& grant);

    static int GetStashWithCurrencyIdent(std::string_view ident);
    static CurrencyValue GetSoftCoins();
    static CurrencyValue GetHardCoins();
    static CurrencyValue GetMasteryPoints();
};

}  // namespace vantrel
