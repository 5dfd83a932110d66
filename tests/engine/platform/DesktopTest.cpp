/*
 * Checks how Desktop derives a device's language and region from the process environment, and how
 * it decides from routing table text whether the machine is online. The locale test changes real
 * environment variables before each DescribeDevice call, while the route test passes its tables in
 * as strings, so its result doesn't depend on the host's network.
 */
#include <cstdlib>

#include "engine/platform/Desktop.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

// A null value removes the variable, which is a different state from setting it to an empty
// string.
void SetVariable(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

TEST(Desktop, TakesTheLanguageAndRegionFromTheLocaleThatTheUserChose) {
    // LC_ALL wins over LC_MESSAGES, which wins over LANG: de_AT, pt_BR and es_MX together give
    // "de" and "AT". The encoding and the @ modifier are dropped, and C, POSIX or no locale fall
    // back to "en" without a region.
    const struct {
        const char *all, *messages, *lang;
        const char *language, *region;
    } cases[] = {
        {nullptr, nullptr, "es_MX.UTF-8", "es", "MX"}, {nullptr, "pt_BR@euro", "es_MX.UTF-8", "pt", "BR"},
        {"de_AT", "pt_BR", "es_MX", "de", "AT"},       {"", nullptr, "fr", "fr", ""},
        {nullptr, nullptr, "C.UTF-8", "en", ""},       {nullptr, nullptr, "POSIX", "en", ""},
        {nullptr, nullptr, nullptr, "en", ""},
    };
    for (const auto& c : cases) {
        // All three are written on each pass, so nothing from the previous case or the calling
        // shell can decide the result.
        SetVariable("LC_ALL", c.all);
        SetVariable("LC_MESSAGES", c.messages);
        SetVariable("LANG", c.lang);
        const Device device = Desktop::DescribeDevice();
        EXPECT_EQ(device.language, c.language) << (c.lang ? c.lang : "no LANG");
        EXPECT_EQ(device.region, c.region) << (c.lang ? c.lang : "no LANG");
        EXPECT_GT(device.memoryMegabytes, 0);
    }
}

TEST(Desktop, IsOnlineWhenADefaultRouteLeadsOutOfTheMachine) {
    const std::string ipv4Header = "Iface\tDestination\tGateway\tFlags\tRefCnt\tUse\tMetric\tMask\n";
    const std::string localNetwork = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\n";
    const std::string ipv6Unreachable =
        "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
        "00000000000000000000000000000000 ffffffff 00000001 00000000 00200200 lo\n";
    // A default route has an all-zero destination and mask, but that isn't enough. Changing Flags
    // from 0003 to 0002 clears the bit that marks a route as up, and a route through lo stays
    // inside the machine, so both give false. One usable IPv6 route is enough, even beside an
    // unreachable one.
    const struct {
        std::string ipv4, ipv6;
        bool isOnline;
    } cases[] = {
        {ipv4Header + localNetwork + "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\n", "", true},
        {ipv4Header + localNetwork, ipv6Unreachable, false},
        {ipv4Header + "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\n", "", false},
        {ipv4Header + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\n", "", false},
        {"",
         "00000000000000000000000000000000 00 00000000000000000000000000000000 00 "
         "fd000000000000000000000000000001 00000400 00000002 00000000 00000003 wlan0\n" +
             ipv6Unreachable,
         true},
        {"", "", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Desktop::HasRouteOut(c.ipv4, c.ipv6), c.isOnline) << c.ipv4 << c.ipv6;
}

}  // namespace
}  // namespace vantrel
