/*
 * Pins down how times, units, colours, versions and prices are converted and shown, with values
 * picked where rounding, clamping or a fallback would give another result.
 */
#include "game/app/BuildVersion.h"
#include "game/common/ColorExtension.h"
#include "game/common/ColorHSL.h"
#include "game/common/TimeFormat.h"
#include "game/common/Units.h"
#include "game/economy/currency/CurrencyValue.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using ValueTypes = EngineTest;

TEST_F(ValueTypes, TimesAreCutNotRounded) {
    // 59.9999 would round to a full minute and 23.456 to 23.5; cutting keeps 0:59.999 and 23.4.
    EXPECT_EQ(FormatUtil::FormatTime(83.456f), "1:23.456");
    EXPECT_EQ(FormatUtil::FormatTime(59.9999f), "0:59.999");
    EXPECT_EQ(FormatUtil::FormatShortTime(600), "10:00");
    EXPECT_EQ(TimeUtil::FormatTime(83.456f), "01:23.4");
    EXPECT_EQ(TimeUtil::FormatTriggerTime(Duration::FromHours(1)), "1h 0m");
    EXPECT_EQ(TimeUtil::FormatTriggerTime(Duration::FromSeconds(59)), "0m 59s");
}

TEST_F(ValueTypes, UnitsFollowThePlayersChoice) {
    // Read before the default type changes: 10 m/s are 36 km/h, and afterwards about 22.37 mph.
    EXPECT_FLOAT_EQ(UnitsSpeed::GetDefault(10), 36);
    UnitsSpeed::defaultType = UnitsSpeed::Type::Imperial;
    EXPECT_FLOAT_EQ(UnitsSpeed(10).GetDefault(), 22.369356f);
    UnitsPower::defaultType = UnitsPower::Type::KW;
    EXPECT_FLOAT_EQ(UnitsPower(100).GetDefault(), 74.56999f);
}

TEST_F(ValueTypes, LightnessIsTheValueOfTheColour) {
    // The third part is the largest channel, so pure red has 1 and not the 0.5 of usual HSL. It
    // may go beyond 1, and hue makes no difference once saturation is 0.
    EXPECT_TRUE(ColorHSL(Color{1, 0, 0, 1}).IsEquals({0, 1, 1, 1}));
    EXPECT_EQ(ColorHSL(0, 0, 2, 1).GetRGBA(), (Color{2, 2, 2, 1}));
    EXPECT_TRUE(ColorHSL(0.3f, 0, 0.5f, 1).IsEqualsInRGBA({0.7f, 0, 0.5f, 1}));
}

TEST_F(ValueTypes, HexColoursCutEachChannelDownWithinItsRange) {
    // 0.5 * 255 = 127.5 is cut to 7F and 0.999 * 255 = 254.7 to FE, while values outside 0 to 1
    // are clamped first.
    EXPECT_EQ(ColorExtension::ToHex({1, 0.5f, 0, 1}), "#FF7F00FF");
    EXPECT_EQ(ColorExtension::ToHex({-0.2f, 1.4f, 0.999f, 0}), "#00FFFE00");
    EXPECT_EQ(ColorExtension::TagString(Color::WHITE, "12 km"), "<color=#FFFFFFFF>12 km</color>");
}

TEST_F(ValueTypes, VersionsCompareNumberByNumber) {
    // Compared as text, 2.10 would come before 2.9. A part that is no number or is absent counts
    // as 0, and a fourth part is dropped.
    EXPECT_GT(BuildVersion("2.10.1").CompareTo(BuildVersion("2.9.7")), 0);
    EXPECT_EQ(BuildVersion("1.x.3.4").ToString(), "Version 1.0.3");
    EXPECT_EQ(BuildVersion("1.2").CompareTo(BuildVersion("1.2.0")), 0);
}

TEST_F(ValueTypes, AnUnknownCurrencyIsShownAsSoftCoins) {
    CurrencyValue price(nullptr, 1000);
    // An ident that matches no currency must still give a price that can be shown.
    price.ident = "Withdrawn";
    EXPECT_TRUE(price.IsSoftCoinCurrency());
    EXPECT_EQ(price.GetFormattedQuantityAndIcon(true, true),
              R"(<size=100%><sprite name="SoftCoinFlat"></size> +1,000)");
}

}  // namespace
}  // namespace vantrel
