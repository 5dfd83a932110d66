#pragma once

#include "game/common/Lists.h"
#include "game/save/ISave.h"

namespace vantrel {

/// The player's stashes. Only `CurrencyManager` changes them.
class SaveCurrency : public SingleSave<SaveCurrency> {
public:
    static constexpr std::string_view GROUP = "Currency";

    struct Currency {
        std::string ident;
        int current = 0;
        int spent = 0;
        int earned = 0;

        void Describe(Fields& fields);

        /// Ignores a quantity that is not positive.
        void Add(int quantity);
        /// False, with nothing changed, when the stash does not cover the quantity or that is negative.
        bool Spend(int quantity);
    };

    Entries<Currency> currencies;

    /// The record has an entry for every currency of the catalogue.
    static std::shared_ptr<SaveCurrency> Load(SaveAccess access);

    void Describe(Fields& fields) override;

    /// When one is missing, the entries become exactly those of the catalogue and the record is saved. Dropped entries
    /// are logged, and the file that held them is copied aside.
    void CreateCurrenciesIfNotPresent();
    std::shared_ptr<Currency> GetCurrencyWithIdent(std::string_view ident) const {
        return FindByIdent(currencies, ident);
    }

private:
    /// A negative stash is taken as empty.
    void OnRead() override;
    bool KeepsReadableFields() const override { return true; }
};

}  // namespace vantrel
