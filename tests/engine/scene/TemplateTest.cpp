/*
 * Checks how templates are read from YAML, nested in scenes and cloned, how mistakes in content
 * are reported, and how long loaded assets stay in memory. The tests write small content files,
 * load them through scenes, Assets or Content, and inspect the resulting Probe components or the
 * messages. Most of them build on the Pair template from the fixture, whose two nodes refer to
 * each other, so a reference resolved in the wrong place shows at once.
 */
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"
#include "tools/bake/check/ContentCheck.h"

namespace vantrel {
namespace {

class Templates : public EngineTest {
protected:
    // Pair and Inner point at each other, target is empty unless given, and calls holds a stored
    // method call that sets Inner's number from 2 to 7.
    Templates() {
        WriteContent("templates/Pair.yaml", R"(
name: Pair
parameters: {number: 1, target: }
Probe: {number: $number, peer: Inner, node: $target, calls: Inner.SetNumber(7)}
children:
  - {name: Inner, Probe: {number: 2, node: Pair}})");
    }

    // Dereferences both lookups unchecked, so the path must lead to an existing node that carries
    // a Probe.
    static Probe& At(std::string_view path) { return *Scenes::FindNode(path)->Get<Probe>(); }
};

TEST_F(Templates, NestWithParametersAndOverridesAndKeepTheirOwnNames) {
    LoadScene(R"(nodes:
      - {name: One, template: templates/Pair.yaml, layer: Road, with: {number: 5, target: Inner}}
      - name: Two
        template: templates/Pair.yaml
        overrides: {Inner: {Probe: {peer: One/Inner}}}
      - {name: Inner})");
    EXPECT_EQ(At("One").number, 5);
    EXPECT_EQ(At("Two").number, 1);
    // The name Inner came in as an argument from the scene, so it means the scene's own Inner and
    // not the child of One. The peer of Two is written inside the template, so there the same name
    // means Two/Inner.
    EXPECT_EQ(At("One").node->Path(), "Test1/Inner");
    EXPECT_EQ(At("Two").peer, &At("Two/Inner"));
    EXPECT_EQ(At("Two/Inner").node->Name(), "Two");
    EXPECT_EQ(At("Two/Inner").peer, &At("One/Inner"));
    // The override names only peer, so number keeps the template's 2.
    EXPECT_EQ(At("Two/Inner").number, 2);
    // The layer was set on One alone, and its child takes it over.
    EXPECT_EQ(At("One/Inner").GetNode().Layer(), Layers::Index("Road"));
}

TEST_F(Templates, ClonesRemapOnlyWhatPointsInside) {
    LoadScene("nodes: [{name: Live, template: templates/Pair.yaml, with: {target: Outside}}, {name: Outside}]");
    // Reactions run inside Create, so this checks that the clone already stands at its position by
    // then.
    Probe::reactions["Live.Create"] = [](Probe& p) { EXPECT_TRUE(IsNear(p.GetNode().Position(), {1, 2, 3})); };
    const Probe& clone = *Instantiate(At("Live").GetNode(), {1, 2, 3}, Quat()).Get<Probe>();
    // Outside is not part of the cloned tree, so both copies share it. The peer and the target of
    // the stored call lie inside, so calling it changes the clone's Inner to 7 and leaves the
    // original's at 2.
    EXPECT_EQ(clone.node, At("Live").node);
    clone.calls();
    EXPECT_EQ(clone.peer->number, 7);
    EXPECT_EQ(At("Live").peer->number, 2);
}

TEST_F(Templates, MistakesAreReportedWithFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Probee:", "unknown component 'Probee'"},
        {"Probe: {numbre: 1}", "unknown field 'numbre'"},
        {"Probe: {number: 1.5}", "expected a whole number, found '1.5'"},
        {"name: Again", "duplicate key 'name'"},
        {"positon: [0, 0, 0]", "a node has no 'positon'"},
        {"position: [0, 0]", "expected 3 entries"},
        {"layer: Nowhere", "unknown layer 'Nowhere'"},
        {"Probe: {node: Nobody}", "no node is named 'Nobody'"},
        {"Probe: {node: Twin}\nchildren: [{name: Twin}, {name: Twin}]", "several nodes"},
        {"Probe: {peer: Bare}\nchildren: [{name: Bare}]", "'Bare' has no component"},
        {"Probe: {calls: .Explode}", "nothing at '.Explode' lists that method"},
        {"Probe: {calls: .SetNumber(many)}", "expected a whole number"},
        {"NeedyProbe: {}", "the required field 'needed' is not set"},
        {"template: templates/Missing.yaml", "no file"},
        {"template: templates/Bad.yaml", "'templates/Bad.yaml' nests itself"},
        {"with: {size: 1}\ntemplate: templates/Pair.yaml", "the template has no parameter 'size'"},
        {"overrides: {Nobody: {}}", "no node 'Nobody' to override"},
        {"children: ]", "did not find"},
    };
    for (const auto& [line, problem] : cases) {
        WriteContent("templates/Bad.yaml", fmt::format("name: Bad\n{}\n", line));
        EXPECT_THAT([] { Assets::Require<Template>("templates/Bad.yaml"); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fmt::format("Bad.yaml:2: {}", problem))));
    }
}

TEST_F(Templates, TheContentCheckFindsEveryMistakeAndIdleComponents) {
    WriteContent("scenes/Bad.yaml", "nodes:\n- Probe: {a: 1}\n- Probe: {b: 1}");
    WriteContent("scenes/Mute.yaml", "nodes:\n- Label: {key: no.such.key}");
    WriteContent("strings/Bad.yaml", "bad.half: {en: Half}");
    game.MountPacks();
    ContentCheck check;
    // ElementsAre wants exactly these problems in this order. Two come from one scene, so the
    // check must go on past the first mistake in a file.
    EXPECT_THAT(check.Run(), testing::ElementsAre(testing::StartsWith("scenes/Bad.yaml:2: unknown field 'a'"),
                                                  testing::StartsWith("scenes/Bad.yaml:3: unknown field 'b'"),
                                                  testing::StartsWith("scenes/Mute.yaml:2: no text 'no.such.key'"),
                                                  testing::HasSubstr("\"bad.half\" has no text in \"es\"")));
    EXPECT_THAT(check.UnusedComponents(), testing::Contains("NeedyProbe"));
    EXPECT_THAT(check.UnusedComponents(), testing::Not(testing::Contains("BusyProbe")));
}

TEST_F(Templates, AMissingFileIsReportedInEachFileThatNamesIt) {
    // Both scenes name the same missing model, so a failure remembered from the first must not
    // silence the second.
    for (const char* scene : {"scenes/One.yaml", "scenes/Two.yaml"})
        WriteContent(scene, "nodes:\n- MeshRenderer: {mesh: models/Missing.glb#Body}");
    game.MountPacks();
    ContentCheck check;
    // A superset match leaves room for other problems and for any order.
    EXPECT_THAT(check.Run(), testing::IsSupersetOf({
                                 testing::StartsWith("scenes/One.yaml:2: no file 'models/Missing.glb#Body'"),
                                 testing::StartsWith("scenes/Two.yaml:2: no file 'models/Missing.glb#Body'"),
                             }));
}

TEST_F(Templates, ContentHandlesFinishLaterAndHoldTheAssetUntilAllAreReleased) {
    // Clears what nothing holds any longer, so that the later calls to ReleaseUnused change the
    // count only by the asset under test.
    Assets::ReleaseUnused();
    const int before = Assets::LoadedCount();
    const auto first = Content::Load<Template>({"templates/Pair.yaml"});
    const auto second = Content::Load<Template>({"templates/Pair.yaml"});
    const auto missing = Content::Load<Template>({"templates/Missing.yaml"});
    // Loading does not finish inside Load; the handle is valid but has no result until frames have
    // run.
    EXPECT_TRUE(first.IsValid() && !first.IsDone());

    game.ExpectError("templates/Missing.yaml");
    game.RunFrames();
    EXPECT_TRUE(missing.IsDone() && !missing.IsValid());
    ASSERT_TRUE(first.Result());
    // Two requests for one path share a single asset, which is why the count below rises by one
    // and not by two. The failed request adds nothing.
    EXPECT_EQ(first.Result(), second.Result());
    // Loading a template creates no live probes, so no callback has written to the diary.
    EXPECT_EQ(Probe::TakeDiary(), "");

    first.Release();
    EXPECT_TRUE(first.IsDone() && !first.IsValid() && !first.Result());
    Assets::ReleaseUnused();
    // The second handle still holds the asset, so it survives the clean-up until that one is
    // released as well.
    EXPECT_EQ(Assets::LoadedCount(), before + 1);
    second.Release();
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::LoadedCount(), before);
}

}  // namespace
}  // namespace vantrel
