/*
 * Checks which language is selected at start, how arguments are formatted in each language, and
 * which mistakes in the string tables are reported. The first test builds its own games, because
 * it has to start several on one data folder; the others use the fixture's game and write their
 * own tables.
 */
#include "engine/text/Languages.h"
#include "tests/support/EngineTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using LanguagesTest = EngineTest;

TEST(Languages, FollowTheDeviceUntilThePlayerChooses) {
    const TemporaryFolder data;
    // Each call starts a new game on the same folder, so a choice made in one call carries over to
    // the next and the order of the checks matters.
    const auto codeOn = [&](const char* deviceLanguage, const char* choice = nullptr) {
        const GameDriver game({.dataFolder = data.Path(), .device = {.language = deviceLanguage}});
        if (choice) Languages::Select(choice);
        return Languages::Selected().code;
    };
    EXPECT_EQ(codeOn("es"), "es");
    EXPECT_EQ(codeOn("de"), "en");
    EXPECT_EQ(codeOn("en", "xx"), "en");
    EXPECT_EQ(codeOn("en", "es"), "es");
    // The device says en, but the es chosen in the call before was kept. The unknown xx had no
    // such effect.
    EXPECT_EQ(codeOn("en"), "es");
}

TEST_F(LanguagesTest, FillArgumentsInTheLanguagesOwnOrderAndNumbers) {
    WriteContent("strings/Test.yaml", R"(test.prize: {en: "{0} wins {1:N1}", es: "{1:N1} para {0}"})");
    const LocalizedText prize{"test.prize"};
    EXPECT_EQ(prize.Get("Ana", 12345.5f), "Ana wins 12,345.5");
    Languages::Select("es");
    // Spanish puts the number first and swaps the separators: 12,345.5 becomes 12.345,5.
    EXPECT_EQ(prize.Get("Ana", 12345.5f), "12.345,5 para Ana");

    game.ExpectError("test.nothing");
    EXPECT_EQ(LocalizedText{"test.nothing"}.Get(), "test.nothing");
}

TEST_F(LanguagesTest, ReportMistakesInTheTables) {
    WriteContent("strings/Test.yaml", R"(
test.half: {en: Only English}
test.places: {en: "{0} of {1}", es: "{0}"}
test.comma: {en: Ready, steady, es: Listos}
common.ok: {en: Again, es: Otra vez}
)");
    EXPECT_THAT(Languages::Problems(),
                ElementsAre(HasSubstr("Test.yaml:2: \"test.half\" has no text in \"es\""),
                            HasSubstr("different arguments"), HasSubstr("needs quotes"), HasSubstr("another table")));
}

}  // namespace
}  // namespace vantrel
