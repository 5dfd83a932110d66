#pragma once

#include "game/economy/currency/CurrencyValue.h"

namespace vantrel {

/// What a mission, a side mission or an achievement pays.
struct Reward {
    int softCurrency = 0;
    int hardCurrency = 0;
    int xp = 0;

    void Describe(Fields& fields);

    void AddReward(const Reward& other);
    /// Any currency but the two kinds of coins is ignored.
    void AddCurrencyValue(const CurrencyValue& value);
    CurrencyValue GetSoftCurrencyValue() const;
    CurrencyValue GetHardCurrencyValue() const;
    bool IsEmpty() const { return softCurrency == 0 && hardCurrency == 0 && xp == 0; }

    /// Grants the amounts that are positive.
    void ConsumeReward(const std::string& from) const;
};

/// What a player level or a day of the login streak gives.
struct RewardPrize {
    enum class RewardType { Currency, Car, Wheel };

    RewardType rewardType = RewardType::Currency;
    CurrencyValue currencyValue;
    std::string carIdent;
    std::string wheelIdent;  ///< Only announced: the wheel's own conditions unlock it.

    void Describe(Fields& fields);

    bool IsSoftCoinsReward() const { return rewardType == RewardType::Currency && currencyValue.IsSoftCoinCurrency(); }
    bool IsHardCoinsReward() const { return rewardType == RewardType::Currency && currencyValue.IsHardCoinCurrency(); }

    /// False, with nothing granted, for a car that the catalogue lacks.
    bool ConsumeReward(const std::string& from) const;
};

}  // namespace vantrel
