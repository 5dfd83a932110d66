/*
 * Converts the game's own units to the ones shown on the screen, with one class for each kind of
 * quantity. Each class has its own static `defaultType`, so distance may be metric while speed is
 * imperial. GetDefault and the matching symbol both read that setting at the moment of the call,
 * so a change shows at the next call and nothing stored needs converting. Instances keep the
 * game's unit and convert only when asked.
 */
#pragma once

#include <string_view>

namespace vantrel {

// The game computes in metres, metres a second, horsepower, newton-metres and kilograms. These classes convert for the
// screen; each `defaultType` is the player's choice.

class UnitsDistance {
public:
    enum class Type { Metric, Imperial };

    static inline Type defaultType = Type::Metric;

    static float GetUnitsFromMeters(float meters) { return meters; }
    static float GetUnitsFromKilometers(float kilometers) { return kilometers * 1000.f; }
    static float GetMeters(float units) { return units; }
    static float GetKilometers(float units) { return units * 0.001f; }
    // From metres: 5000 gives about 3.11 miles.
    static float GetMiles(float units) { return units * 0.000621371f; }
    static float GetYards(float units) { return units * 1.09361f; }

    /// Metres or yards.
    static float GetDefault(float units) { return IsImperial() ? GetYards(units) : GetMeters(units); }
    // Pairs with GetDefault, while the symbol for large distances pairs with GetDefaultLarge;
    // mixing them would label metres as kilometres.
    static std::string_view GetDefaultSymbol() { return IsImperial() ? "yd" : "m"; }
    /// Kilometres or miles.
    static float GetDefaultLarge(float units) { return IsImperial() ? GetMiles(units) : GetKilometers(units); }
    static std::string_view GetDefaultSymbolLarge() { return IsImperial() ? "mi" : "km"; }

private:
    static bool IsImperial() { return defaultType == Type::Imperial; }
};

class UnitsSpeed {
public:
    enum class Type { Metric, Imperial };

    static inline Type defaultType = Type::Metric;

    // A factor of 3.6 in all: 10 m/s is 36 km/h.
    static float GetKMH(float units) { return units * 0.001f * 3600.f; }
    // Goes through kilometres to miles: 10 m/s is about 22.4 mph.
    static float GetMPH(float units) { return units * 0.001f * 0.621371f * 3600.f; }
    // The inverse of GetKMH: 36 gives 10 m/s.
    static float GetUnitsFromKMH(float kmh) { return kmh / (0.001f * 3600.f); }

    static float GetDefault(float units) { return defaultType == Type::Imperial ? GetMPH(units) : GetKMH(units); }
    static std::string_view GetDefaultSymbol() { return defaultType == Type::Imperial ? "mph" : "kmh"; }

    // Expects metres a second; a value in km/h must first go through GetUnitsFromKMH.
    explicit UnitsSpeed(float metersPerSecond = 0) : _units(metersPerSecond) {}

    /// Metres a second.
    float units() const { return _units; }
    float kmh() const { return GetKMH(_units); }
    float GetDefault() const { return GetDefault(_units); }

private:
    float _units;
};

class UnitsPower {
public:
    enum class Type { HP, KW, PS };

    static inline Type defaultType = Type::HP;

    /// Kilowatts.
    static float GetKWh(float hp) { return hp * 0.7456999f; }
    // Metric horsepower is the slightly smaller unit, so the number grows: 100 hp is about 101.4
    // PS.
    static float GetPS(float hp) { return hp * 1.01387f; }

    // Horsepower is the stored unit, so it is returned unchanged. A new type needs a case both
    // here and in GetDefaultSymbol, or it would show as HP.
    static float GetDefault(float hp) {
        if (defaultType == Type::KW) return GetKWh(hp);
        return defaultType == Type::PS ? GetPS(hp) : hp;
    }
    static std::string_view GetDefaultSymbol() {
        if (defaultType == Type::KW) return "KW";
        return defaultType == Type::PS ? "PS" : "HP";
    }

    explicit UnitsPower(float hp = 0) : _HP(hp) {}

    float HP() const { return _HP; }
    float GetDefault() const { return GetDefault(_HP); }

private:
    float _HP;
};

class UnitsTorque {
public:
    enum class Type { Nm, FtLbs };

    static inline Type defaultType = Type::Nm;

    // 100 Nm is about 73.8 ft-lbs.
    static float GetFtLbs(float nm) { return nm * 0.737562f; }

    static float GetDefault(float nm) { return defaultType == Type::FtLbs ? GetFtLbs(nm) : nm; }
    static std::string_view GetDefaultSymbol() { return defaultType == Type::FtLbs ? "ft-lbs" : "Nm"; }

    explicit UnitsTorque(float nm = 0) : _Nm(nm) {}

    float Nm() const { return _Nm; }
    float GetDefault() const { return GetDefault(_Nm); }

private:
    float _Nm;
};

class UnitsWeight {
public:
    enum class Type { Metric, Imperial };

    static inline Type defaultType = Type::Metric;

    // 1000 kg is about 2204.6 lb.
    static float GetLb(float kg) { return kg * 2.20462f; }

    static float GetDefault(float kg) { return defaultType == Type::Imperial ? GetLb(kg) : kg; }
    static std::string_view GetDefaultSymbol() { return defaultType == Type::Imperial ? "lb" : "kg"; }

    explicit UnitsWeight(float kg = 0) : _kg(kg) {}

    float kg() const { return _kg; }
    float GetDefault() const { return GetDefault(_kg); }

private:
    float _kg;
};

}  // namespace vantrel
