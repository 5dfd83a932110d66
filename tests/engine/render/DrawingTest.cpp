/*
 * Builds small scenes in front of a test camera, draws them and compares pixels, draw counts and
 * visibility callbacks with what the scene should give. SeenAt and TakePicture draw a frame of
 * their own, so changes to nodes, materials or the camera show in the next call, and
 * LastStatistics has to be read before another frame is drawn. The DrawJoiner tests skip the
 * picture: they hand it lists of items round by round and look at the meshes that come back. The
 * visibility tests at the end run frames that are not shown and compare a log of callbacks step by
 * step.
 */
#include <functional>

#include "engine/content/Assets.h"
#include "engine/render/CommandList.h"
#include "engine/render/DetailLevels.h"
#include "engine/render/Lighting.h"
#include "engine/render/Rendering.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/frame/DrawJoiner.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/Template.h"
#include "tests/engine/render/RenderTest.h"
#include "tools/playtest/Pictures.h"

namespace vantrel {

using Drawing = RenderTest;

// At 5 units ahead the view is 10 units wide and the picture 64 pixels, which makes 6.4 pixels a
// unit. AHEAD_RIGHT therefore falls on column 32 + 3 * 6.4 = 51.2, AHEAD_LEFT on 12.8 and AHEAD on
// the centre.
constexpr Vec3 AHEAD{0, 0, 5}, AHEAD_LEFT{-3, 0, 5}, AHEAD_RIGHT{3, 0, 5};

/// Rounds of the joiner in which nothing small is drawn, each followed by `then`.
void JoinNothing(DrawJoiner& joiner, const View& view, int rounds, const std::function<void()>& then = {}) {
    for (int round = 0; round < rounds; ++round) {
        // Both vectors are made anew in each round, so nothing here keeps a joined mesh alive and
        // the joiner's own hold on it is all that counts.
        std::vector<DrawItem> none;
        std::vector<std::shared_ptr<const Mesh>> made;
        joiner.Join(none, 0, view, nullptr, made);
        if (then) then();
    }
}

// A scene mirrored in either axis would put the red or the green quad on the opposite side, and a
// texture turned upside down would swap the two pixels read from the textured quad.
TEST_F(Drawing, ShowsXToTheRightAndYUpwardsInSceneAndTexture) {
    AddQuad(RED, AHEAD_RIGHT);
    AddQuad(GREEN, {0, 3, 5});
    Image texels({2, 2}, Color::WHITE);
    // Texel (0, 0) is the lower left one. The quad around (-3, -3) covers about pixels 6 to 19
    // both ways, so (9, 9) lies in its lower left quarter and is blue, while (9, 16) lies in the
    // quarter above and is white.
    texels.Set(0, 0, BLUE);
    AddQuad(Color::WHITE, {-3, -3, 5})
        .GetMaterial()
        ->Set(Material::MAIN_TEXTURE, std::make_shared<Texture>(texels, Texture::Filter::Nearest));

    const Image picture = TakePicture(game);
    EXPECT_TRUE(IsColor(picture.Get(51, 32), RED));
    EXPECT_TRUE(IsColor(picture.Get(32, 51), GREEN));
    EXPECT_TRUE(IsColor(picture.Get(9, 9), BLUE));
    EXPECT_TRUE(IsColor(picture.Get(9, 16), Color::WHITE));
    EXPECT_TRUE(IsNear(camera.WorldToScreen(AHEAD_RIGHT), {51.2f, 32, 5}));
    // The way back from the screen has to undo WorldToScreen: the pixel just computed gives a ray
    // towards the same point.
    EXPECT_TRUE(IsNear(camera.RayThroughScreen({51.2f, 32}).direction, Normalize(AHEAD_RIGHT)));
}

TEST_F(Drawing, ATextureFromAFileIsReadFromItAgainWhenTheDeviceNeedsItAgain) {
    Image texels({2, 2}, BLUE);
    WriteContent("textures/Blue.png", texels.EncodePng());
    const std::shared_ptr<Texture> texture = Assets::Load<Texture>("textures/Blue.png");
    AddQuad(Color::WHITE, AHEAD).GetMaterial()->Set(Material::MAIN_TEXTURE, texture);
    EXPECT_EQ(texture->Size(), Int2(2, 2));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), BLUE));

    // The device's copy is the only one in memory now.
    texture->MarkChanged();
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), BLUE));

    game.ExpectError("textures/Blue.png");
    // With the file damaged, magenta proves that the texels were really read again. Had an old
    // copy been used, the quad would still be blue, and the check before this one could not tell
    // the difference.
    WriteContent("textures/Blue.png", "\x89PNG and no more");
    texture->MarkChanged();
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), MAGENTA));
}

TEST_F(Drawing, ACoveredScreenShowsNothingBeneathTheOverlayButListsStillDrawElsewhere) {
    AddQuad(RED, AHEAD);
    const auto elsewhere = std::make_shared<RenderTarget>(RenderTarget::Layout{});
    auto list = std::make_shared<CommandList>();
    // The list draws to a target of its own, so its green clear can be read back even though the
    // screen is covered.
    list->SetTarget(elsewhere);
    list->Clear(GREEN);
    camera.AddCommands(Camera::Stage::AfterScene, list);

    Rendering::CoverScreen();
    EXPECT_TRUE(IsColor(Rendering::CaptureScreen().Get(32, 32), Color::BLACK));
    EXPECT_TRUE(IsColor(elsewhere->ReadPixels().Get(0, 0), GREEN));
    // For one frame only.
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), RED));
}

TEST_F(Drawing, AProgramThatHasNotDrawnForAWhileIsDeletedAndCompiledAgainWhenWanted) {
    MeshRenderer& quad = AddQuad(RED, AHEAD);
    // This sphere stays in view while the quad is off, so the frames below still have something to
    // draw and the count can be seen to fall without falling to nothing.
    AddShape("Sphere", std::make_shared<Material>(Shader::Named("Unlit")), AHEAD_LEFT, Vec3(1));
    TakePicture(game);
    const int drawing = Program::LiveCount();

    quad.SetEnabled(false);
    // The sum leaves room for the patience to run out and for a further check to come round after
    // it. With the patience alone, the last check might fall a little too early and find the
    // program still within its time.
    for (uint64_t round = 0; round < Gpu::PROGRAM_PATIENCE_ROUNDS + Gpu::PROGRAM_CHECK_ROUNDS; ++round) {
        game.RunShownFrame();
    }
    EXPECT_LT(Program::LiveCount(), drawing);

    quad.SetEnabled(true);
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), RED));
    // Exactly the former count: the program that was deleted is back, and none was compiled twice.
    EXPECT_EQ(Program::LiveCount(), drawing);
}

TEST_F(Drawing, ShowsOnlyFrontsEvenWhenMirrored) {
    // The other copy shares the mesh and the material, so the two must not be drawn as instances of one draw.
    MeshRenderer& quad = AddQuad(RED, AHEAD);
    AddShape("Quad", quad.GetMaterial(), AHEAD_LEFT);
    // A half turn about y shows the back. Mirroring x reverses the order of the corners on screen,
    // yet the quad still faces the camera. Mirroring z leaves the corners of a flat quad where
    // they are but turns its front away. Mirroring x and y together equals a half turn in the
    // quad's own plane, so the front stays in view.
    const struct {
        float yaw;
        Vec3 scale;
        Sides sides;
        bool isSeen;
    } cases[] = {
        {0, {2, 2, 2}, Sides::Front, true},   {180, {2, 2, 2}, Sides::Front, false},
        {180, {2, 2, 2}, Sides::Both, true},  {0, {-2, 2, 2}, Sides::Front, true},
        {0, {2, 2, -2}, Sides::Front, false}, {0, {-2, -2, 2}, Sides::Front, true},
    };
    for (const auto& c : cases) {
        quad.GetNode().SetRotation(FromEuler(0, c.yaw, 0));
        quad.GetNode().SetLocalScale(c.scale);
        quad.GetMaterial()->sides = c.sides;
        // The number added to a failure is the index of the case.
        EXPECT_TRUE(IsColor(SeenAt(AHEAD), c.isSeen ? RED : Color::BLACK)) << &c - cases;
    }
}

TEST_F(Drawing, LeavesOutMaskedLayersAndWhatLiesBeyondTheirDistance) {
    AddQuad(RED, AHEAD_LEFT).GetNode().SetLayer(3);
    AddQuad(GREEN, AHEAD_RIGHT).GetNode().SetLayer(4);
    // Every layer but 3, so the red quad drops out and the green one on layer 4 stays.
    camera.layers = ~LayerSet::Only(3);
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_LEFT), Color::BLACK));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_RIGHT), GREEN));

    camera.layers = LayerSet::All();
    // The green quad lies at least 5 away, beyond the 4 allowed to its layer. The red one on layer
    // 3 is as far off but has no limit, since a distance of 0 means none.
    camera.cullDistances[4] = 4;
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_LEFT), RED));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_RIGHT), Color::BLACK));
}

TEST_F(Drawing, DrawsCamerasInOrderOfDepth) {
    // Red is 8 wide and nearer than green, which is 2 wide and at 9. Green can show at the centre
    // only if the depth left by the first camera is cleared, and AHEAD_LEFT is covered by red
    // alone.
    AddQuad(RED, AHEAD, {8, 2, 1});
    AddQuad(GREEN, {0, 0, 9}).GetNode().SetLayer(1);
    camera.layers = LayerSet::Only(0);
    Camera& second = AddCamera();
    second.layers = LayerSet::Only(1);
    // Clearing the depth but not the colour lets green draw over the nearer red, while the red
    // beside it remains from the first camera.
    second.clearing = Camera::Clearing::Depth;
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), GREEN));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_LEFT), RED));

    // The first camera's depth now stays, so red at 5 hides green at 9.
    second.clearing = Camera::Clearing::Nothing;
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), RED));

    second.clearing = Camera::Clearing::Depth;
    // The second camera now comes first, and what it draws is wiped and painted over by the other
    // one.
    second.depth = -1;
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), RED));
}

TEST_F(Drawing, WhatTheHookBeforeCullingChangesIsInThatPicture) {
    AddQuad(RED, AHEAD);
    // Placed behind the camera and turned round to face it, since a quad shows its front only.
    AddShape("Quad", Flat(GREEN), -AHEAD).GetNode().SetRotation(FromEuler(0, 180, 0));
    // Turned back after each drawing, so that only a turn in time can show what lies behind.
    const Subscription turning =
        camera.onBeforeCulling.Subscribe([&] { camera.GetNode().SetRotation(FromEuler(0, 180, 0)); });
    const Subscription back = camera.onAfterDrawing.Subscribe([&] { camera.GetNode().SetRotation({}); });
    EXPECT_TRUE(IsColor(TakePicture(game).Get(32, 32), GREEN));
}

TEST_F(Drawing, BlendsFromFarToNear) {
    // Added from near to far, against the order in which they must blend. Over blue (0, 0, 1),
    // green at half gives (0, 0.5, 0.5) and red at half then gives (0.5, 0.25, 0.25). Drawn in the
    // order of adding, red and green would give (0.25, 0.5, 0.25) instead.
    AddQuad(RED.WithAlpha(0.5f), {0, 0, 4});
    AddQuad(GREEN.WithAlpha(0.5f), {0, 0, 5});
    AddQuad(BLUE, {0, 0, 6});
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), {0.5f, 0.25f, 0.25f}));
}

TEST_F(Drawing, TakesAValueFromTheRendererThenTheMaterialThenTheGlobals) {
    MeshRenderer& left = AddQuad(RED, AHEAD_LEFT);
    MeshRenderer& right = AddShape("Quad", left.GetMaterial(), AHEAD_RIGHT);
    MeshRenderer& middle = AddShape("Quad", left.GetMaterial(), AHEAD);
    // The global blue reaches just the right quad: the left one has an override, and the middle
    // one finds red in the material.
    Rendering::Globals().Set(Material::MAIN_COLOR, BLUE);
    left.overrides.Set(Material::MAIN_COLOR, GREEN);
    // The right quad gets a material of its own before the value is removed. Were the shared one
    // changed, the middle quad would lose its red as well.
    right.OwnMaterial().values.Remove(Material::MAIN_COLOR);

    EXPECT_TRUE(IsColor(SeenAt(AHEAD_LEFT), GREEN));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), RED));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_RIGHT), BLUE));

    // Moves the vertices of the middle quad's own mesh 50 up and out of view. The left quad uses
    // the same shape and has to stay, which shows that the shared mesh was left alone.
    middle.OwnMesh().Transform(Compose(UP * 50.f));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), Color::BLACK));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_LEFT), GREEN));
}

TEST_F(Drawing, DrawsLikeRenderersAsOneAndCullsThoseOutOfView) {
    const std::shared_ptr<Material> white = Flat(Color::WHITE);
    AddShape("Quad", white, AHEAD_LEFT).tint = RED;
    AddShape("Quad", white, AHEAD_RIGHT).tint = GREEN;
    // Behind the camera. Were it not culled, the frame would have 6 triangles and not the 4 of the
    // two quads in front.
    AddShape("Quad", white, {0, 0, -5});
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_LEFT), RED));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_RIGHT), GREEN));
    // The tints differ, yet the two quads share mesh and material and so go out as instances of a
    // single draw.
    EXPECT_EQ(Rendering::LastStatistics().draws, 1);
    EXPECT_EQ(Rendering::LastStatistics().triangles, 4);

    const Mat4 matrices[] = {Compose({0, 3, 5}), Compose({0, -3, 5})};
    // Instances handed over like this belong to the next frame alone: the capture shows them, and
    // the frame after it, drawn by SeenAt, does not. The upper one appears at row 32 - 3 * 6.4 =
    // 12.8 or its mirror, so both rows are filled.
    Rendering::DrawInstances(Assets::Require<Mesh>("shapes/Quad"), Flat(BLUE), matrices);
    EXPECT_TRUE(IsColor(Rendering::CaptureScreen().Get(32, 12), BLUE));
    EXPECT_TRUE(IsColor(SeenAt({0, -3, 5}), Color::BLACK));
}

TEST_F(Drawing, EachInstancedDrawReadsItsOwnCopies) {
    // Two draws of two copies each, in one pass: the second reads its copies past those of the first.
    const std::shared_ptr<const Mesh> quad = Assets::Require<Mesh>("shapes/Quad");
    const Mat4 lower[] = {Compose(AHEAD_LEFT), Compose(AHEAD_RIGHT)},
               upper[] = {Compose({-3, 3, 5}), Compose({3, 3, 5})};
    Rendering::DrawInstances(quad, Flat(RED), lower);
    Rendering::DrawInstances(quad, Flat(GREEN), upper);
    const Image picture = Rendering::CaptureScreen();
    // Reads several places from the one picture. SeenAt would draw a new frame for each place, in
    // which the instances are gone.
    const auto seen = [&](Vec3 place) {
        const Int2 pixel(camera.WorldToScreen(place));
        return picture.Get(pixel.x, pixel.y);
    };
    EXPECT_TRUE(IsColor(seen(AHEAD_LEFT), RED));
    EXPECT_TRUE(IsColor(seen(AHEAD_RIGHT), RED));
    EXPECT_TRUE(IsColor(seen({-3, 3, 5}), GREEN));
    EXPECT_TRUE(IsColor(seen({3, 3, 5}), GREEN));
    EXPECT_EQ(Rendering::LastStatistics().draws, 2);
}

TEST_F(Drawing, DrawsSmallThingsOfOneMaterialAsOneAndStillBlendsThemInOrder) {
    // Each has a mesh of its own, so they are not instances of one draw.
    const std::shared_ptr<Material> white = Flat(Color::WHITE);
    AddShape("Quad", white, AHEAD_LEFT).tint = RED;
    AddShape("Box", white, AHEAD, {2, 2, 0.5f}).tint = GREEN;
    AddShape("Quad", white, AHEAD_RIGHT, {-2, 2, 2}).tint = BLUE;  // Mirrored, it still shows its front.
    // The one of another material is drawn between the two, and they are joined past it only where it lies apart.
    const std::shared_ptr<Material> seeThrough = Flat(Color::WHITE.WithAlpha(0.5f));
    // Both see-through shapes cover the point (0, 3, 5) on screen, green from behind at 6 and red
    // from before at 4, so the colour there tells which was blended first.
    AddShape("Quad", seeThrough, {0, 3, 6}).tint = GREEN;
    AddShape("Box", seeThrough, {0, 3, 4}, {2, 2, 0.01f}).tint = RED;
    Node& between = AddQuad(BLUE.WithAlpha(0.5f), {-3, 3, 5}).GetNode();

    EXPECT_TRUE(IsColor(SeenAt(AHEAD_LEFT), RED));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD), GREEN));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_RIGHT), BLUE));
    EXPECT_TRUE(IsColor(SeenAt({0, 3, 5}), {0.5f, 0.25f, 0}));  // The far one first.
    // One draw for the three opaque shapes, one for the two see-through shapes joined, and one for
    // the blue quad, which lies to their left on screen.
    EXPECT_EQ(Rendering::LastStatistics().draws, 3);

    // Now the blue quad sits between the two in depth and over the same pixels. Joining them would
    // put it before or behind both, so each has to be drawn by itself: (0, 0.5, 0), then (0, 0.25,
    // 0.5), then (0.5, 0.125, 0.25). With the opaque draw that makes 4.
    between.SetPosition({0, 3, 5});
    EXPECT_TRUE(IsColor(SeenAt({0, 3, 5}), {0.5f, 0.125f, 0.25f}));
    EXPECT_EQ(Rendering::LastStatistics().draws, 4);
}

TEST_F(Drawing, JoinsWhatMovesOnlyWhileItIsSmallAndKeepsWhatStandsStill) {
    // A strip of n triangles over n + 2 corners in two rows. Odd triangles swap their last two
    // corners so that all face the same way: the first is 0, 1, 2 and the second 1, 3, 2.
    const auto strip = [](size_t triangles) {
        auto mesh = std::make_shared<Mesh>();
        for (uint32_t i = 0; i < triangles + 2; ++i) mesh->positions.emplace_back(i / 2, i % 2, 0);
        Mesh::Indices& part = mesh->parts.emplace_back();
        for (uint32_t i = 0; i < triangles; ++i) part.insert(part.end(), {i, i + 1 + i % 2, i + 2 - i % 2});
        return mesh;
    };
    // One triangle over the limit for things that move, so the large strip may be joined only once
    // it has stood still. The other strip is small enough either way.
    const std::shared_ptr<Mesh> large = strip(DrawJoiner::MAX_MOVING_TRIANGLES + 1), other = strip(3);
    const std::shared_ptr<Material> flat = Flat(RED), swaying = Flat(RED), ground = Material::Named("Terrain");
    swaying->Set("_Sway", 0.1f);
    ASSERT_TRUE(ground && !ground->shader->isJoinable);

    DrawJoiner joiner;
    // One round of the joiner with both strips, returning the list as the joiner left it: two
    // items if they stayed apart, one if they were joined. The place moves the large strip only.
    const auto join = [&](const std::shared_ptr<Material>& material, Vec3 place) {
        std::vector<DrawItem> items{{.mesh = large.get(), .material = material.get(), .matrix = Compose(place)},
                                    {.mesh = other.get(), .material = material.get()}};
        std::vector<std::shared_ptr<const Mesh>> made;
        EXPECT_EQ(joiner.Join(items, items.size(), View::Of(camera), nullptr, made), items.size());
        // Moves the engine on by a frame, so that the next call counts as a later one in which the
        // strip can be seen to have stood still.
        game.RunFrames();
        return items;
    };
    EXPECT_EQ(join(flat, {}).size(), 2u);  // It has not been seen before.
    const std::vector<DrawItem> still = join(flat, {});
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0].mesh->positions.size(), large->positions.size() + other->positions.size());
    EXPECT_EQ(still[0].mesh->TriangleCount(), large->TriangleCount() + other->TriangleCount());
    // The same mesh with the same version means that a batch standing still is neither built nor
    // sent to the device again.
    const uint32_t version = still[0].mesh->gpu.version;
    const std::vector<DrawItem> again = join(flat, {});
    EXPECT_EQ(again[0].mesh, still[0].mesh);
    EXPECT_EQ(again[0].mesh->gpu.version, version);
    // Moved by one unit, the large strip is over the limit again and the two come apart.
    EXPECT_EQ(join(flat, {0, 1, 0}).size(), 2u);

    for (const std::shared_ptr<Material>& alone : {swaying, ground}) {
        // The first round lets the large strip be seen, so in the second one standing still is no
        // longer what is missing: it is the material, by its sway or by its shader, that keeps the
        // two apart.
        join(alone, {});
        EXPECT_EQ(join(alone, {}).size(), 2u);
    }
}

TEST_F(Drawing, LetsGoOfWhatItJoinedOnceNothingDrawsIt) {
    const std::shared_ptr<Mesh> quad = Assets::Require<Mesh>("shapes/Quad"), box = Assets::Require<Mesh>("shapes/Box");
    const std::shared_ptr<Material> flat = Flat(RED);
    DrawJoiner joiner;
    std::weak_ptr<const Mesh> joined;
    {
        // Both shapes are small, so they are joined in the first round, without having been seen
        // before.
        std::vector<DrawItem> items{{.mesh = quad.get(), .material = flat.get()},
                                    {.mesh = box.get(), .material = flat.get()}};
        std::vector<std::shared_ptr<const Mesh>> made;
        joiner.Join(items, items.size(), View::Of(camera), nullptr, made);
        ASSERT_EQ(made.size(), 1u);
        // A weak pointer, since a shared one would itself keep the mesh alive. The block then ends
        // and takes the vector with the last strong pointer of this test along.
        joined = made.front();
    }
    // A scene that is left, while the next one draws nothing small.
    JoinNothing(joiner, View::Of(camera), 600, [&] { game.RunFrames(); });
    EXPECT_TRUE(joined.expired());
}

TEST_F(Drawing, KeepsOnlySmallJoinedMeshesAsSpares) {
    // Items of the largest size that is joined, so that a handful make a large mesh.
    const auto large = std::make_shared<Mesh>();
    large->parts.resize(1);
    // Three corners of its own for each triangle, which gives exactly MAX_TRIANGLES triangles and
    // still counts as joinable.
    for (size_t corner = 0; corner < 3 * DrawJoiner::MAX_TRIANGLES; ++corner) {
        large->positions.push_back({static_cast<float>(corner % 7), static_cast<float>(corner % 5), 5});
        large->parts[0].push_back(static_cast<uint32_t>(corner));
    }
    const std::shared_ptr<Mesh> quad = Assets::Require<Mesh>("shapes/Quad"), box = Assets::Require<Mesh>("shapes/Box");
    const std::shared_ptr<Material> flat = Flat(RED);
    for (const bool isLarge : {false, true}) {
        SCOPED_TRACE(isLarge ? "large" : "small");
        // A joiner for each case, so that no spare or batch from the small case can serve the
        // large one.
        DrawJoiner joiner;
        std::vector<DrawItem> items;
        if (isLarge) {
            // Six copies make a joined mesh of 6 * MAX_TRIANGLES triangles.
            items.assign(6, {.mesh = large.get(), .material = flat.get()});
        } else {
            items = {{.mesh = quad.get(), .material = flat.get()}, {.mesh = box.get(), .material = flat.get()}};
        }
        std::weak_ptr<const Mesh> joined;
        {
            // What is not small is joined once it is seen to stand still, in the next frame.
            std::vector<std::shared_ptr<const Mesh>> made;
            // The joiner rewrites the list it is given, so the first round works on a copy and the
            // second still gets the separate items.
            std::vector<DrawItem> first = items;
            joiner.Join(first, first.size(), View::Of(camera), nullptr, made);
            game.RunFrames();
            // Drops what the first round made, so that the count below is that of the second round
            // alone.
            made.clear();
            joiner.Join(items, items.size(), View::Of(camera), nullptr, made);
            ASSERT_EQ(made.size(), 1u);
            joined = made.front();
        }
        // Long enough for the batch to be given up, not for a spare to expire.
        JoinNothing(joiner, View::Of(camera), 20);
        // Once the batch is given up, the small mesh lives on as a spare and the large one is
        // freed.
        EXPECT_EQ(joined.expired(), isLarge);
    }
}

TEST_F(Drawing, AStaticBatchFollowsItsMembers) {
    Node& root = Node::Create("Root");
    const std::shared_ptr<Material> red = Flat(RED);
    // The negative x scale mirrors this quad. When its corners are written into the batch their
    // order has to be turned round, or its back would face the camera and it would vanish.
    MeshRenderer& quad = AddShape("Quad", red, AHEAD_LEFT, {-2, 2, 2});
    MeshRenderer& box = AddShape("Box", red, {3, 0, 6});
    MeshRenderer& ball = AddShape("Sphere", red, {3, 3, 6});
    for (MeshRenderer* member : {&quad, &box, &ball}) member->GetNode().SetParent(root);
    // Moving the root before combining makes its own transform count as well as those of the
    // members.
    root.SetPosition({0, 0.1f, 0});
    StaticBatch::Combine(root);
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_LEFT), RED));
    EXPECT_EQ(Rendering::LastStatistics().draws, 2);  // One on each side of x = 0.

    // Neither change calls for another Combine: the hidden box leaves the batch, the ball shows
    // its new material, and the box returns when it is active again.
    box.GetNode().SetActive(false);
    ball.SetMaterial(Flat(GREEN));
    EXPECT_TRUE(IsColor(SeenAt({3, 0, 6}), Color::BLACK));
    EXPECT_TRUE(IsColor(SeenAt({3, 3, 6}), GREEN));
    box.GetNode().SetActive(true);
    EXPECT_TRUE(IsColor(SeenAt({3, 0, 6}), RED));
}

TEST_F(Drawing, PicksTheLevelOfDetailBySizeOnScreen) {
    MeshRenderer& fine = AddQuad(RED, AHEAD);
    MeshRenderer& coarse = AddQuad(GREEN, AHEAD);
    // The quad is 2 high and the view is twice as high as the distance, so its share of the height
    // is 1 / distance. At 3 that is 0.33, above 0.3 and fine; at 4 and 9 it is 0.25 and 0.11,
    // coarse; at 11 it is 0.09, below the last limit, and nothing is drawn.
    fine.GetNode().Add<DetailLevels>().SetLevels({{0.3f, {fine}}, {0.1f, {coarse}}});
    for (const auto& [distance, color] : {std::pair(3.f, RED), {4.f, GREEN}, {9.f, GREEN}, {11.f, Color::BLACK}}) {
        camera.GetNode().SetPosition(AHEAD - FORWARD * distance);
        EXPECT_TRUE(IsColor(SeenAt(AHEAD), color)) << distance;
    }
}

TEST_F(Drawing, TheMainPictureDrawnWithFewerLinesThanTheScreenTakesTheLevelsForItsLines) {
    MeshRenderer& fine = AddQuad(RED, AHEAD);
    MeshRenderer& coarse = AddQuad(GREEN, AHEAD);
    fine.GetNode().Add<DetailLevels>().SetLevels({{0.3f, {fine}}, {0.1f, {coarse}}});
    // A third of the view's height from here, on a screen of 64 lines.
    camera.GetNode().SetPosition(AHEAD - FORWARD * 3.f);
    const struct {
        bool isMain;
        int lines;
        // With 32 of the screen's 64 lines, the third of the height counts as 1/3 * 32/64 = 0.17,
        // which is below 0.3 and picks the coarse level. A camera that is not the main one keeps
        // the plain third and the fine level at the same 32 lines.
        Color seen;
    } cases[] = {{true, 64, RED}, {true, 32, GREEN}, {true, 128, RED}, {false, 32, RED}};
    for (const auto& c : cases) {
        camera.isMain = c.isMain;
        camera.target = std::make_shared<RenderTarget>(RenderTarget::Layout{Int2(c.lines)});
        TakePicture(game);
        EXPECT_TRUE(IsColor(camera.target->ReadPixels().Get(c.lines / 2, c.lines / 2), c.seen))
            << c.isMain << " " << c.lines;
    }
}

TEST_F(Drawing, TheSunThrowsShadowsAwayFromItself) {
    // Turned to shine down towards +x at 45 degrees, so the box 3 above the ground throws its
    // shadow around x = 3. The point at x = -3 stays in the light.
    Node::Create("Sun").Add<Sun>().GetNode().SetRotation(FromEuler(45, 90, 0));
    camera.GetNode().SetPose({0, 8, 0}, FromEuler(90, 0, 0));
    AddShape("Plane", Material::Named("Matte"), {}, Vec3(30));
    MeshRenderer& box = AddShape("Box", Material::Named("Matte"), {0, 3, 0});

    const Color lit = SeenAt({-3, 0, 0}), shaded = SeenAt({3, 0, 0});
    EXPECT_LT(shaded.r, lit.r - 0.2f);
    // Direct light is warmer than the ambient light, which is all that reaches the shaded ground
    // and leaves it bluish.
    EXPECT_GT(lit.r, lit.b);
    EXPECT_GT(shaded.b, shaded.r);

    box.shadows = ShadowCasting::Off;
    EXPECT_TRUE(IsColor(SeenAt({3, 0, 0}), lit));

    // A stand-in throws the same shadow and is not seen itself: the ground under it shows, not its red top.
    box.shadows = ShadowCasting::Only;
    // The red tint would give the box away at the centre of the view if it were drawn to the
    // picture as well.
    box.tint = RED;
    EXPECT_TRUE(IsColor(SeenAt({3, 0, 0}), shaded));
    EXPECT_TRUE(IsColor(SeenAt({0, 0, 0}), lit));
    EXPECT_FALSE(box.IsVisible());

    // The ground lies 8 m from the camera, beyond the reach of the shadows.
    box.shadows = ShadowCasting::On;
    Sun::Current()->shadowDistance = 4;
    EXPECT_TRUE(IsColor(SeenAt({3, 0, 0}), lit));
}

TEST_F(Drawing, CastsOnlyTheShadowsThatCanFallInView) {
    // The light goes down towards +x at 45 degrees, and the camera sees 8 m to each side of the origin.
    Node::Create("Sun").Add<Sun>().GetNode().SetRotation(FromEuler(45, 90, 0));
    camera.GetNode().SetPose({0, 8, 0}, FromEuler(90, 0, 0));
    AddShape("Plane", Material::Named("Matte"), {}, Vec3(30));
    MeshRenderer& box = AddShape("Box", Material::Named("Matte"), {});
    // Draws a frame first, because the statistics describe the latest one.
    const auto shadowTriangles = [&] {
        SeenAt({});
        return Rendering::LastStatistics().shadowTriangles;
    };
    box.shadows = ShadowCasting::Off;
    // What the ground alone adds to the shadows. Any count above this must come from the box.
    const int ofGround = shadowTriangles();
    box.shadows = ShadowCasting::On;

    // A box at height h throws its shadow h further along x, onto the ground. From -10.5 at height
    // 3.5 it lands at -7, inside the 8 seen. From 13 it goes on to 14, from -16 it gets no further
    // than -15, and at z = -13 it stays at that z, since the light has no sideways part.
    const struct {
        Vec3 place;
        bool isCast;
    } cases[] = {
        {{2, 1, 0}, true},          // In view.
        {{-10.5f, 3.5f, 0}, true},  // Out of view, with a shadow that reaches into it.
        {{13, 1, 0}, false},        // Out of view, with a shadow that falls further out.
        {{-16, 1, 0}, false},       // Out of view, with a shadow that ends on the ground before the view.
        {{0, 1, -13}, false},       // Beside the view.
    };
    for (const auto& c : cases) {
        box.GetNode().SetPosition(c.place);
        EXPECT_EQ(shadowTriangles() > ofGround, c.isCast) << c.place.x << " " << c.place.z;
    }

    // What is cast still shades the view.
    box.GetNode().SetPosition({-10.5f, 3.5f, 0});
    EXPECT_LT(SeenAt({-6, 0, 0}).r, SeenAt({3, 0, 0}).r - 0.2f);
}

TEST_F(Drawing, LevelsOfDetailCanCastTheirShadowsCoarser) {
    Node::Create("Sun").Add<Sun>().GetNode().SetRotation(FromEuler(45, 90, 0));
    camera.GetNode().SetPose({0, 8, 0}, FromEuler(90, 0, 0));
    AddShape("Plane", Material::Named("Matte"), {}, Vec3(30));
    MeshRenderer& fine = AddShape("Sphere", Material::Named("Matte"), {0, 3, 0});
    MeshRenderer& coarse = AddShape("Box", Material::Named("Matte"), {0, 3, 0});
    DetailLevels& group = fine.GetNode().Add<DetailLevels>();

    // The finest level is seen from close by only; the coarse one is the last.
    const auto shadowTriangles = [&](float finestDownTo, int coarser) {
        // The first number decides what the camera sees: with 0.01 the sphere is large enough for
        // the finest level, with 0.9 it is too small and the box takes over.
        group.SetLevels({{finestDownTo, {fine}}, {0.001f, {coarse}}});
        group.coarserShadows = coarser;
        SeenAt({3, 0, 0});
        return Rendering::LastStatistics().shadowTriangles;
    };
    // The second value is read after the call beside it has drawn its frame, so both numbers
    // belong to the same picture.
    const int ofFine = shadowTriangles(0.01f, 0), drawnFine = Rendering::LastStatistics().triangles;
    const int ofCoarse = shadowTriangles(0.9f, 0);
    EXPECT_LT(ofCoarse, ofFine);
    // The sphere is drawn but the box, one level further, throws the shadow, at the cost of the
    // box alone.
    EXPECT_EQ(shadowTriangles(0.01f, 1), ofCoarse);
    EXPECT_EQ(Rendering::LastStatistics().triangles, drawnFine);  // The camera still sees the finest.
    EXPECT_EQ(shadowTriangles(0.9f, 1), ofCoarse);                // Not below the last level.
}

TEST_F(Drawing, ReflectionsFollowTheSkyAndTheirIntensity) {
    Environment& environment = Node::Create("Environment").Add<Environment>();
    environment.cloudCover = 0;
    AddShape("Sphere", Material::Named("Chrome"), AHEAD, Vec3(6));
    // A point above the middle of the ball, where the view is mirrored upwards into the sky.
    constexpr Vec3 UPPER{0, 2.2f, 5};
    for (const Color sky : {RED, GREEN}) {
        // Zenith and horizon get the same colour, so the hue does not depend on which part of the
        // sky the ball mirrors.
        environment.zenith = environment.horizon = sky * 0.8f;
        const Vec3 seen = SeenAt(UPPER).ToHsv();
        // Hues are compared as angles, because red lies at the seam: 359 and 1 degrees are 2 apart
        // and not 358.
        EXPECT_NEAR(AngleDifference(seen.x * 360, sky.ToHsv().x * 360), 0, 15);
        EXPECT_GT(seen.z, 0.6f);
    }
    environment.reflectionIntensity = 0;
    // The sky is still green from the last round, so the green channel shows how much reflection
    // is left.
    EXPECT_LT(SeenAt(UPPER).g, 0.25f);
}

TEST_F(Drawing, HazeHidesFarThingsInTheColourOfTheHorizon) {
    Environment& environment = Node::Create("Environment").Add<Environment>();
    environment.horizon = {0, 0, 0.8f};
    environment.hazeDistance = 10;
    const std::shared_ptr<Material> hazy = Flat(RED);
    hazy->SetKeyword("CLEAR_AIR", false);
    AddShape("Quad", hazy, AHEAD_LEFT);
    // Twenty times as far and twenty times as large, the quad covers the same pixels as one at
    // AHEAD_RIGHT, and looking there meets it at a depth of 100, ten times the haze distance.
    AddShape("Quad", hazy, AHEAD_RIGHT * 20.f, Vec3(40));

    const Color near = SeenAt(AHEAD_LEFT);
    EXPECT_GT(near.r, 0.5f);
    EXPECT_GT(near.b, 0.1f);
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_RIGHT), environment.horizon, 0.05f));

    // A distance of 0 turns the haze off, and even the far quad shows its plain red.
    environment.hazeDistance = 0;
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_RIGHT), RED));
    EXPECT_TRUE(IsColor(SeenAt(AHEAD_LEFT), RED));
}

TEST_F(Drawing, TheSkyAndTheAmbientLightComeFromTheEnvironment) {
    Environment& environment = Node::Create("Environment").Add<Environment>();
    environment.cloudCover = 0;
    environment.zenith = {0, 0, 0.8f};
    environment.horizon = {0, 0.8f, 0};
    environment.ambientAbove = {0.8f, 0, 0};
    environment.ambientBelow = {0, 0, 0.8f};
    camera.clearing = Camera::Clearing::Sky;
    // Two matt slabs on the left, the upper one seen from below and the lower one from above.
    AddShape("Box", Material::Named("Matte"), {-3, 2.5f, 5}, {3, 0.2f, 3});
    AddShape("Box", Material::Named("Matte"), {-3, -2.5f, 5}, {3, 0.2f, 3});
    // The underside of the upper slab faces down and takes the light from below, while the top of
    // the lower slab faces up and takes the light from above. No sun is added here that could mix
    // in.
    EXPECT_TRUE(IsColor(SeenAt({-3, 2.3f, 5}), environment.ambientBelow, 0.1f));
    EXPECT_TRUE(IsColor(SeenAt({-3, -2.3f, 5}), environment.ambientAbove, 0.1f));
    EXPECT_TRUE(IsColor(SeenAt({3, 0, 5}), environment.horizon, 0.1f));

    // A negative pitch looks up, here to within 10 degrees of the zenith.
    camera.GetNode().SetRotation(FromEuler(-80, 0, 0));
    EXPECT_TRUE(IsColor(TakePicture(game).Get(32, 32), environment.zenith));
}

// Makes one picture with the sun lit per pixel and one without, so that each material has to be
// compiled for both ways of lighting. That the boxes share one place does not matter, as no pixel
// is compared.
TEST_F(Drawing, EveryBaseMaterialCompilesInEveryLight) {
    Instantiate(Assets::Require<Template>("templates/lighting/Night.yaml"));
    camera.clearing = Camera::Clearing::Sky;
    for (const char* name : {"Matte", "Lamp", "Foliage", "CarPaint", "Glass", "ContactShadow", "Smoke", "Spark"}) {
        AddShape("Box", Material::Named(name), AHEAD);
    }
    TakePicture(game);
    Sun::Current()->isPerPixel = false;
    TakePicture(game);
}

TEST_F(Drawing, WhatIsBrokenIsLoggedAndShownInMagenta) {
    WriteContent("shaders/Broken.glsl", "void main() { nonsense }");
    WriteContent("textures/Broken.png", "\x89PNG and no more");
    WriteContent("models/Broken.glb", "glTF and no more of it than this");
    // Announced before anything is loaded, since the errors are logged while the files are read or
    // drawn.
    for (const char* name : {"shaders/Broken.glsl", "shaders/Absent.glsl", "textures/Broken.png", "textures/Absent.png",
                             "models/Broken.glb", "models/Absent.glb"}) {
        game.ExpectError(name);
    }

    AddShape("Quad", std::make_shared<Material>(Shader::Named("Broken")), AHEAD_LEFT);
    AddShape("Quad", std::make_shared<Material>(Shader::Named("Absent")), AHEAD_RIGHT);
    AddQuad(Color::WHITE, {0, 3, 5}, Vec3(4))
        .GetMaterial()
        ->Set("_MainTex", Assets::Load<Texture>("textures/Broken.png"));
    AddQuad(Color::WHITE, {0, -3, 5}).mesh = Assets::Load<Mesh>("models/Broken.glb#Body");
    Instantiate(Assets::Load<Template>("models/Broken.glb"), {0, 0, 4}, {});
    AddQuad(Color::WHITE, {-3.5f, 3, 5}, Vec3(3))
        .GetMaterial()
        ->Set("_MainTex", Assets::Load<Texture>("textures/Absent.png"));
    AddQuad(Color::WHITE, {3, -3, 5}).mesh = Assets::Load<Mesh>("models/Absent.glb#Body");

    // The points on the two textured quads lie off the centre by the same share of the width, 0.25
    // / 4 and 0.1875 / 3, both 0.0625, so they read the same spot of the texture that stands in.
    for (const Vec3& point : {AHEAD_LEFT, AHEAD_RIGHT, Vec3(0.25f, 3.25f, 5), Vec3(0, -3, 5), AHEAD,
                              Vec3(-3.3125f, 3.1875f, 5), Vec3(3, -3, 5)}) {
        EXPECT_TRUE(IsColor(SeenAt(point), MAGENTA)) << point.x << ", " << point.y;
    }
}

TEST_F(Drawing, SurvivesAnyScreenSizeAndAntiAliasing) {
    // Wide enough to cover the middle of the picture at each of the shapes below, from a single
    // pixel to a strip 3 pixels high.
    AddQuad(RED, AHEAD, Vec3(8));
    for (const auto& [size, samples] : {std::pair(Int2(1, 1), 0), {{200, 3}, 4}, {{30, 90}, 64}, {{64, 64}, 0}}) {
        game.Resize(size);
        Rendering::SetAntiAliasing(samples);
        const Image picture = TakePicture(game);
        // Has to stop the test, since reading the middle of a picture of another size could go
        // outside it.
        ASSERT_EQ(picture.size, size);
        EXPECT_TRUE(IsColor(picture.Get(size.x / 2, size.y / 2), RED)) << size.x;
    }

    // Minimised, the window may shrink to nothing before it comes back at another size.
    game.Post({WindowEvent::Kind::EnteredBackground});
    game.Resize({1, 1});
    game.RunFrames(2);
    // The new size arrives while the game is still in the background, and the first picture after
    // its return has to have it.
    game.Resize({48, 80});
    game.Post({WindowEvent::Kind::EnteredForeground});
    const Image picture = TakePicture(game);
    ASSERT_EQ(picture.size, Int2(48, 80));
    EXPECT_TRUE(IsColor(picture.Get(24, 40), RED));
}

namespace {

// Adds a sign for each callback, so the text holds their number as well as their order: "+-" means
// seen once and then lost once.
class VisibilityLog : public Component {
public:
    std::string seen;

private:
    void OnBecameVisible() override { seen += '+'; }
    void OnBecameInvisible() override { seen += '-'; }
};
REGISTER_TYPE(VisibilityLog);

}  // namespace

TEST_F(Drawing, ReportsVisibilityInFramesThatAreNotShown) {
    MeshRenderer& quad = AddQuad(RED, AHEAD);
    const auto turnTo = [&](float yaw) {
        camera.GetNode().SetRotation(FromEuler(0, yaw, 0));
        game.RunFrames(3);
    };
    // The listener joins only after the engine has learnt that nothing on the node cares.
    turnTo(0);
    turnTo(180);
    // Added while the quad is out of view, so the first callback it can get is the one for coming
    // into view.
    VisibilityLog& log = quad.GetNode().Add<VisibilityLog>();
    turnTo(0);
    EXPECT_TRUE(quad.IsVisible());
    turnTo(180);
    EXPECT_EQ(log.seen, "+-");
    EXPECT_FALSE(quad.IsVisible());
}

TEST_F(Drawing, ReportsAFarRendererInTheFrameItComesWithinTheCullDistance) {
    constexpr float CULL_DISTANCE = 50;
    const struct {
        const char* name;
        std::function<void(MeshRenderer& quad, int step)> move;
        // In each case the limit is met exactly at step 50 and counts as within reach: the camera
        // at 49 is still 51 from the quad at 100, and at 50 it is 50 away. In the third case the
        // limit itself grows to 100.
        int firstSeenStep;
    } cases[] = {
        {"camera closes in", [&](MeshRenderer&, int step) { camera.GetNode().SetPosition({0, 0, float(step)}); }, 50},
        {"quad closes in", [](MeshRenderer& quad, int step) { quad.GetNode().SetPosition({0, 0, 100.f - step}); }, 50},
        {"camera sees farther", [&](MeshRenderer&, int step) { camera.cullDistances[0] = CULL_DISTANCE + step; }, 50},
        {"quad goes to a layer seen at any distance",
         [](MeshRenderer& quad, int step) {
             if (step == 50) quad.GetNode().SetLayer(1);
         },
         50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        camera.GetNode().SetPosition({});
        // Undoes what the case before left behind. The zeros also leave layer 1 without a limit,
        // which the last case relies on.
        camera.cullDistances.fill(0);
        camera.cullDistances[0] = CULL_DISTANCE;
        MeshRenderer& quad = AddQuad(RED, {0, 0, 100});
        VisibilityLog& log = quad.GetNode().Add<VisibilityLog>();
        for (int step = 0; step <= 60; ++step) {
            c.move(quad, step);
            game.RunFrames(1);
            // Checked after each single frame, so a callback that comes one frame late, early or
            // twice fails at the step where it happens.
            ASSERT_EQ(log.seen, step < c.firstSeenStep ? "" : "+") << "step " << step;
        }
        quad.GetNode().Destroy();
        // Lets a frame pass so that the destroyed quad is gone before the next case adds its own.
        game.RunFrames(1);
    }
}

TEST_F(Drawing, ReportsAStillRendererInTheFrameItComesIntoViewOrLeavesItHoweverTheViewChanges) {
    constexpr float CULL_DISTANCE = 30;
    const struct {
        const char* name;
        Vec3 quadAt;
        std::function<void(MeshRenderer& quad, int step)> move;
        // Tells whether the quad goes out of view again before the steps end. In all cases but the
        // last it is the camera that changes while the quad stands still, so a change of view
        // alone has to be enough to have the quad looked at again.
        bool leaves;
    } cases[] = {
        {"camera turns",
         {0, 0, 20},
         [&](MeshRenderer&, int step) { camera.GetNode().SetRotation(FromEuler(0, 150 - 0.7f * float(step), 0)); },
         false},
        {"camera turns away",
         {0, 0, 20},
         [&](MeshRenderer&, int step) { camera.GetNode().SetRotation(FromEuler(0, 0.7f * float(step), 0)); },
         true},
        {"camera slides",
         {0, 0, 20},
         [&](MeshRenderer&, int step) { camera.GetNode().SetPosition({-40 + 0.4f * float(step), 0, 0}); },
         true},
        {"camera backs away",
         {0, 0, 2},
         [&](MeshRenderer&, int step) { camera.GetNode().SetPosition({0, 0, 8 - 0.1f * float(step)}); },
         false},
        {"camera closes in and passes it",
         {0, 0, 2},
         [&](MeshRenderer&, int step) { camera.GetNode().SetPosition({0, 0, -12 + 0.1f * float(step)}); },
         true},
        {"camera backs out of reach",
         {0, 0, 2},
         [&](MeshRenderer&, int step) { camera.GetNode().SetPosition({0, 0, -0.2f * float(step)}); },
         true},
        {"field of view widens",
         {14, 0, 10},
         [&](MeshRenderer&, int step) { camera.fieldOfView = 20 + float(step); },
         false},
        {"field of view narrows",
         {14, 0, 10},
         [&](MeshRenderer&, int step) { camera.fieldOfView = 170 - 0.7f * float(step); },
         true},
        {"quad moves",
         {0, 0, 20},
         [](MeshRenderer& quad, int step) { quad.GetNode().SetPosition({-40 + 0.4f * float(step), 0, 20}); },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Pose, field of view and distances are all set back, as each case changes one of them and
        // would otherwise pass it on.
        camera.GetNode().SetPose({}, {});
        camera.fieldOfView = 60;
        camera.cullDistances.fill(0);
        camera.cullDistances[0] = CULL_DISTANCE;
        MeshRenderer& quad = AddQuad(RED, c.quadAt);
        VisibilityLog& log = quad.GetNode().Add<VisibilityLog>();
        std::string expected;
        bool wasVisible = false;
        for (int step = 0; step <= 200; ++step) {
            c.move(quad, step);
            game.RunFrames(1);
            // Adds a sign only when the answer of IsVisible differs from that of the frame before,
            // so the text is what the callbacks should have written by now.
            if (const bool isVisible = quad.IsVisible(); std::exchange(wasVisible, isVisible) != isVisible)
                expected += isVisible ? '+' : '-';
            ASSERT_EQ(log.seen, expected) << "step " << step;
        }
        // Without these two checks a case in which the quad is never seen would pass, with both
        // texts empty.
        EXPECT_NE(expected.find('+'), std::string::npos);
        EXPECT_EQ(expected.find('-') != std::string::npos, c.leaves);
        quad.GetNode().Destroy();
        game.RunFrames(1);
    }
    camera.cullDistances.fill(0);
}

}  // namespace vantrel
