/*
 * Gives a test a running engine and ways to feed it content, scenes and script lines. LoadScene
 * writes its YAML through WriteContent and then loads it by name, while Play passes each line to
 * Verb::RunLine.
 */
#include "tests/support/EngineTest.h"

#include <fstream>

#include "engine/content/ContentFiles.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scenes.h"
#include "tools/playtest/Verb.h"

namespace vantrel {

EngineTest::EngineTest(GameDriver::Options options) : game(std::move(options)) {}

EngineTest::~EngineTest() {
    // Problems are read after the stop, so any that stopping adds count too. ADD_FAILURE does not
    // return, so each is reported.
    game.Stop();
    for (const std::string& problem : game.Problems()) ADD_FAILURE() << problem;
}

void EngineTest::WriteContent(const std::string& path, std::string_view text) {
    const std::filesystem::path folder = scratch.Path() / "content";
    std::filesystem::create_directories((folder / path).parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Mount. Unmounting first keeps repeated calls from mounting the folder twice.
    std::ofstream(folder / path, std::ios::binary) << text;
    ContentFiles::Unmount(folder);
    ContentFiles::Mount(folder);
}

void EngineTest::LoadScene(std::string_view yaml) {
    // The counter gives Test1, Test2 and so on, so a later scene does not overwrite an earlier
    // one's file.
    const std::string name = fmt::format("Test{}", ++_sceneCount);
    WriteContent("scenes/" + name + ".yaml", yaml);
    if (!Scenes::Load(name, LoadMode::Additive)) throw PlayError("the test's scene does not load");
}

void EngineTest::Play(std::string_view script) {
    for (const std::string& line : Strings::Split(script, '\n')) {
        try {
            Verb::RunLine(game, line);
        } catch (const PlayError& error) {
            // The failing line is put before the message, and the lines after it do not run.
            throw PlayError(fmt::format("{}: {}", Strings::Trim(line), error.what()));
        }
    }
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x,
                                                      actual.y, actual.z, tolerance, expected.x, expected.y,
                                                      expected.z);
}

}  // namespace vantrel
