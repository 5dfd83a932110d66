#pragma once

#include <set>

#include "game/save/ISave.h"

namespace vantrel {

struct CarConfigModel;

/// The parts that have been bought for a car.
class SaveCarCustomizationPurchase : public CarSave<SaveCarCustomizationPurchase> {
public:
    static constexpr std::string_view GROUP = "CustomizationPurchase";

    std::set<std::string> purchasedCustomIdents;

    using CarSave::CarSave;

    /// The parts that the car is delivered with count as bought.
    static std::shared_ptr<SaveCarCustomizationPurchase> Load(std::string_view carIdent, SaveAccess access);

    void Describe(Fields& fields) override;

    bool IsCustomizationPurchased(const std::string& customIdent) const {
        return purchasedCustomIdents.contains(customIdent);
    }
    void SetCustomizationPurchased(const std::string& customIdent) { purchasedCustomIdents.insert(customIdent); }

private:
    void AddPartsOf(const CarConfigModel& model);
};

}  // namespace vantrel
