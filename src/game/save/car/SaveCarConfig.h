#pragma once

#include <vector>

#include "game/car/catalogue/config/CarConfig.h"
#include "game/save/ISave.h"

namespace vantrel {

/// Whether the player owns a car, and how it is set up.
class SaveCarConfig : public CarSave<SaveCarConfig> {
public:
    static constexpr std::string_view GROUP = "CarConfig";

    bool purchased = false;
    bool claimed = true;  ///< False from when the car is bought or won until the garage has presented it.
    std::shared_ptr<CarConfig> config;
    float distanceTravelled = 0;  ///< Metres.
    std::vector<int> perksPurchased;

    using CarSave::CarSave;

    /// With `loadDefaultIfNotFound` a catalogue car always has a whole `config`. A free car is always purchased.
    static std::shared_ptr<SaveCarConfig> Load(std::string_view carIdent, bool loadDefaultIfNotFound,
                                               SaveAccess access);

    void Describe(Fields& fields) override;

    bool IsPerkPurchased(int row, int column) const;
    void SetPerkPurchased(int row, int column);

private:
    void CompleteConfig(const CarConfig& factory);
};

}  // namespace vantrel
