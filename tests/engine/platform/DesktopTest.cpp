#include <cstdlib>

#include "engine/platform/Desktop.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

void SetVariable(const char* name, const char* value) {
    if (value) {
        setenv(name, value, 1);
    } else {
        unsetenv(name);
    }
}

TEST(Desktop, TakesTheLanguageAndRegionFromTheLocaleThatTheUserChose) {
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
        SetVariable("LC_ALL", c.all);
        SetVariable("LC_MESSAGES", c.messages);
        SetVariable("LANG", c.lang);
        const Device device = Desktop::DescribeDevice();
        EXPECT_EQ(device.language, c.language) << (c.lang ? c.lang : "no LANG");
        EXPECT_EQ(device.region, c.region) << (c.lang ? c.lang : "no LANG");
        EXPECT_GT(device.memoryMegabytes, 0);
    }
}

}  // namespace
}  // namespace vantrel
