/*
 * Puts boxes, dots and labels on a drawn stage, takes a shot and reads pixels back to check order,
 * clips, alpha, fills, edges and the window's scaling. Colours tell which sprite won a place. The
 * last tests leave the stage and use Artwork, PictureRecipe and PictureCache directly, which open
 * a file, paint it to a bitmap and hand out textures for a look and a size.
 */
#include "base/files.h"
#include "engine/art.h"
#include "engine/draw/drawn_stage.h"
#include "engine/draw/pictures/picture_cache.h"
#include "engine/draw/pictures/picture_library.h"
#include "engine/draw/text.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace sb {
namespace {

using Drawing = DrawnStage;

TEST_F(Drawing, GoesByObjectLayerThenSortingLayerThenOrderThenTree) {
  // In three of the four pairs red is added first, so tree order alone would hide it; here the
  // object layer beats Overlay.
  AddBox(kRed, {-3, 0}, {1, 1})->SetObjectLayer(kAboveShadeLayer);
  AddBox(kBlue, {-3, 0}, {1, 1})->SetSortingLayer(SortingLayer::Overlay);
  AddBox(kRed, {-1, 0}, {1, 1})->SetSortingLayer(SortingLayer::Hand);
  AddBox(kBlue, {-1, 0}, {1, 1})->SetOrder(100);
  Node* card = NewNode();
  // The box has no order of its own; the card's 5 counts for it and beats 4.
  card->SetOrder(5);
  AddBox(kRed, {1, 0}, {1, 1}, card);
  AddBox(kBlue, {1, 0}, {1, 1})->SetOrder(4);
  AddBox(kBlue, {3, 0}, {1, 1});
  AddBox(kRed, {3, 0}, {1, 1});
  AddBox(kGreen, {3, 0}, {1, 1})->SetActive(false);
  Shoot();
  for (const float x : {-3, -1, 1, 3}) EXPECT_EQ(At({x, 0}), kRed) << x;
  // The eight active boxes differ in layer, order and tint and still go out in one batch.
  EXPECT_EQ(Renderer::Current().BatchCount(), 1);
}

TEST_F(Drawing, ClipsNestAndHoldForChildrenOnOtherLayers) {
  Node* outer = NewNode();
  outer->SetScale(2);
  // A Rect is a centre and a size. The outer scale of 2 makes this clip -2 to 2 in the world and
  // the inner one 0 to 4, so they share 0 to 2, or 80 * 80 pixels.
  outer->SetClip(Rect{{0, 0}, {2, 2}});
  Node* inner = outer->AddChild("inner");
  inner->SetClip(Rect{{1, 1}, {2, 2}});
  AddBox(kRed, {0, 0}, {9, 9}, inner)->SetSortingLayer(SortingLayer::Popup);
  AddBox(kBlue, {-4, 0}, {1, 1})->SetSortingLayer(SortingLayer::Overlay);
  Shoot();
  EXPECT_EQ(At({1, 1}), kRed);
  EXPECT_EQ(At({-4, 0}), kBlue);
  EXPECT_EQ(CountLitPixels(), 80 * 80 + 40 * 40);
}

TEST_F(Drawing, AlphaPassesDownButTintDoesNot) {
  Sprite* parent = AddBox(kRed, {0, 0}, {1, 1});
  parent->SetAlpha(0.5f);
  AddBox(kWhite, {2, 0}, {1, 1}, parent);
  AddBox(kGreen, {-2, 0}, {1, 1});
  AddBox(kBlue, {-2, 0}, {1, 1})->SetBlend(Blend::Add);
  Shoot();
  EXPECT_THAT(At({0, 0}), LooksLike(Color{0.5f, 0, 0}));
  EXPECT_THAT(At({2, 0}), LooksLike(Color{0.5f, 0.5f, 0.5f}));
  EXPECT_THAT(At({-2, 0}), LooksLike(Color{0, 1, 1}));
}

TEST_F(Drawing, FillMaskAndNineSliceShapeASprite) {
  AddBox(kRed, {0, 4}, {8, 1})->SetFill(0.25f);
  AddBox(kGreen, {0, 2}, {2, 2})->SetMask(Picture("fx/dot"));
  Sprite* sliced = AddBox(kBlue, {0, -2}, {8, 4});
  sliced->SetPicture(Picture("fx/dot"));
  sliced->SetBorder({0.45f, 0.45f});
  // Three quarters of 8 units, counted from the left edge at -4, end at x = 2. The sample at
  // (-3.5, -0.5) is half a unit inside the corner, which the border keeps from being stretched
  // with the box.
  sliced->SetFill(0.75f);
  Shoot();
  EXPECT_EQ(At({-2.1f, 4}), kRed);
  EXPECT_EQ(At({-1.9f, 4}), kBlack);
  EXPECT_EQ(At({0, 2}), kGreen);
  EXPECT_EQ(At({0.9f, 2.9f}), kBlack);
  EXPECT_EQ(At({-3.5f, -0.5f}), kBlue);
  EXPECT_EQ(At({1.9f, -2}), kBlue);
  EXPECT_EQ(At({2.1f, -2}), kBlack);
}

TEST_F(Drawing, ASlantedEdgeIsSmoothAndHasNoDarkFringe) {
  Sprite* sprite = AddBox(kWhite, {0, 0}, {4, 4});
  sprite->SetRotation(10);
  for (const Picture mask : {Picture(), Sprite::Solid()}) {
    sprite->SetMask(mask);
    Shoot();
    EXPECT_GT(CountPixels([](Pixel pixel) { return pixel.r > 40 && pixel.r < 215; }), 200);
  }
  // White over white must stay white; an edge blended with black would show here as a darker line.
  AddBox(kWhite, {0, 0}, {10, 10})->SetOrder(-1);
  Shoot();
  EXPECT_EQ(CountPixels([](Pixel pixel) { return pixel.r < 253; }), 0);
}

// A sprite or text that stands still hands back the quads it drew before: each change since, made
// on its own, must still show.
TEST_F(Drawing, WhatIsDrawnAgainFollowsEveryChange) {
  Node* group = NewNode();
  Sprite* box = AddBox(kRed, {-2, 0}, {1, 1}, group);
  Sprite* dot = AddBox(kWhite, {2, 0}, {2, 2}, group);
  dot->SetPicture(Picture("fx/dot"));
  Sprite* cover = AddBox(kGreen, {-2, -3}, {1, 1}, group);
  auto* label = group->AddChild<Text>("label", TextStyle("plain"), 1.0f);
  label->SetLocalPosition({0, 3});
  label->SetText("W");
  // Where a letter's strokes fall depends on the font, so ink is summed over a grid of samples 1.8
  // units wide.
  const auto inkNear = [&](Vec2 centre) {
    Color sum{0, 0, 0, 0};
    for (float x = -0.9f; x <= 0.9f; x += 0.05f) {
      for (float y = -0.9f; y <= 0.9f; y += 0.05f) {
        const Color color = At(centre + Vec2(x, y));
        sum = {sum.r + color.r, sum.g + color.g, sum.b + color.b, 0};
      }
    }
    return sum;
  };
  // Changes pile up: a check sees the stage with the steps before it still in force, so a step put
  // in between can upset later ones.
  const std::pair<std::function<void()>, std::function<void()>> steps[] = {
      {[] {},
       [&] {
         EXPECT_EQ(At({-2, 0}), kRed);
       }},
      {[&] { box->SetTint(kBlue); },
       [&] {
         EXPECT_EQ(At({-2, 0}), kBlue);
       }},
      {[&] { label->SetTint(kRed); },
       [&] {
         EXPECT_EQ(inkNear({0, 3}).g, 0);
       }},
      {[&] { group->SetAlpha(0.5f); },
       [&] {
         EXPECT_THAT(At({-2, 0}), LooksLike(Color{0, 0, 0.5f}));
         EXPECT_THAT(At({2, 0}), LooksLike(Color{0.5f, 0.5f, 0.5f}));
         EXPECT_LT(inkNear({0, 3}).r, 100);
       }},
      {[&] { group->SetAlpha(1); },
       [&] {
         EXPECT_GT(inkNear({0, 3}).r, 100);
       }},
      {[&] { box->SetFill(0.5f); },
       [&] {
         EXPECT_EQ(At({-2.25f, 0}), kBlue);
         EXPECT_EQ(At({-1.75f, 0}), kBlack);
       }},
      {[&] {
         dot->SetLocalPosition({2, -3});
       },
       [&] {
         EXPECT_EQ(At({2, 0}), kBlack);
         EXPECT_EQ(At({2, -3}), kWhite);
       }},
      {[&] { dot->SetPicture(Sprite::Solid()); },
       [&] {
         EXPECT_EQ(At({2.8f, -3.8f}), kWhite);
       }},
      {[&] { label->SetText("WWW"); },
       [&] {
         EXPECT_GT(inkNear({1.5f, 3}).r, 0);
       }},
      // Order and clip are the node's at the time, though its quads are kept.
      {[&] {
         box->SetFill(1);
         box->SetLocalPosition({-2, -3});
         box->SetOrder(1);
       },
       [&] {
         EXPECT_EQ(At({-2, -3}), kBlue);
       }},
      {[&] { cover->SetOrder(2); },
       [&] {
         EXPECT_EQ(At({-2, -3}), kGreen);
       }},
      {[&] {
         // Centre -1 and width 3 let x from -2.5 to 0.5 through, which cuts off the dot at 2 and
         // the end of the label.
         group->SetClip(Rect{{-1, 0}, {3, 8}});
       },
       [&] {
         EXPECT_EQ(At({2, -3}), kBlack);
         EXPECT_GT(inkNear({-1, 3}).r, 0);
         EXPECT_EQ(inkNear({1.5f, 3}).r, 0);
       }},
  };
  int step = 0;
  for (const auto& [change, check] : steps) {
    change();
    Shoot();
    // The second shot, drawn with nothing changed in between, is the one checked: stale quads kept
    // by the first would show in it.
    Shoot();
    SCOPED_TRACE(step++);
    check();
  }
}

TEST_F(Drawing, AResizedWindowScalesTheViewAndThePointerFollows) {
  AddBox(kRed, {0, 0}, {30, 30});
  AddBox(kGreen, {3, 4}, {1, 1});
  Stage::MainCamera()->SetLocalPosition({1, 0});
  Screen::SetWindowSize(400, 200);
  Shoot();
  // The view stays a square as high as the window, 200 pixels for 10 units. With the camera at x =
  // 1, the point (3, 4) is at 200 + 2 * 20 = 240 and 100 - 4 * 20 = 20.
  EXPECT_EQ(CountLitPixels(), 200 * 200);
  EXPECT_EQ(shot.At(240, 20), (Pixel{0, 255, 0, 255}));
  EXPECT_LT(glm::distance(Screen::WindowToWorld({240, 20}), Vec2(3, 4)), 1e-4f);
}

TEST_F(Drawing, AMissingPictureIsAPlaceholderAndOneLogLine) {
  const LogCapture log(LogLevel::Warning);
  AddBox(kWhite, {0, 0}, {2, 2})->SetPicture(Picture("no/such"));
  Shoot();
  Shoot();
  EXPECT_EQ(CountLitPixels(), 80 * 80);
  EXPECT_FALSE(Exists(Picture("no/such")));
  EXPECT_THAT(log.Lines(), testing::ElementsAre(testing::HasSubstr("no/such")));
}

TEST_F(Drawing, CaptureWritesAPngOrSaysThatItCannot) {
  const TempFolder folder;
  AddBox(kRed, {0, 4}, {1, 1});
  ASSERT_TRUE(Screen::Capture(folder.Path() / "shot.png"));
  const auto written = Artwork::Open(folder.Path() / "shot.png");
  EXPECT_EQ(written->Size(), Vec2(400));
  // The 400 pixel picture is drawn at half size around (100, 100), so the red box centred at (200,
  // 40) lands at (100, 20).
  const Bitmap halved = written->Render({200, 200}, {{100, 100}, {200, 200}});
  EXPECT_EQ(halved.At(100, 20), (Pixel{255, 0, 0, 255}));
  EXPECT_FALSE(Screen::Capture(folder.Path() / "no/shot.png"));

  ASSERT_FALSE(WriteFileAtomically(folder.Path() / "broken.png", "no picture"));
  EXPECT_EQ(Artwork::Open(folder.Path() / "broken.png")->Size(), Artwork::Placeholder()->Size());
}

TEST(Artwork, AGradientMayBeGivenInShares) {
  const TempFolder folder;
  // The gradient runs from 0 to 1 in shares of the rectangle. Taken as units of the drawing it
  // would end at x = 1 and leave white at 50, not 128.
  ASSERT_FALSE(WriteFileAtomically(folder.Path() / "ramp.svg", R"svg(<svg viewBox="0 0 100 100">
      <linearGradient id="g" x1="0" y1="0" x2="1" y2="0">
      <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/></linearGradient>
      <rect width="100" height="100" fill="url(#g)"/></svg>)svg"));
  const PictureRecipe recipe{.artwork = Artwork::Open(folder.Path() / "ramp.svg")};
  EXPECT_NEAR(recipe.Paint({100, 100}, {1, 1}, false).At(50, 50).r, 128, 8);
}

TEST(PictureRecipe, BringsItsFocusToTheCentreButLeavesNoGap) {
  const TempFolder folder;
  ASSERT_FALSE(WriteFileAtomically(folder.Path() / "halves.svg", R"(<svg viewBox="10 0 200 100">
      <path d="M10 0h100v100H10z" fill="#f00"/><path d="M110 0h100v100H110z" fill="#00f"/></svg>)"));
  constexpr Pixel red{255, 0, 0, 255}, blue{0, 0, 255, 255}, green{0, 255, 0, 255};
  PictureRecipe recipe{.artwork = Artwork::Open(folder.Path() / "halves.svg"), .focus = {1, 0.5f}};
  const auto row = [&](bool covers) {
    const Bitmap bitmap = recipe.Paint({40, 40}, {1, 1}, covers);
    return std::array{bitmap.At(2, 20), bitmap.At(18, 20), bitmap.At(37, 20)};
  };
  // Without covering, the picture fits whole into the 40 pixels and changes colour at 20.
  EXPECT_THAT(row(false), testing::ElementsAre(red, red, blue));
  // Covering makes it 80 wide. Centring the focus, which is on the right edge, would leave a gap
  // beyond it, so the picture stops with its blue half over the 40 pixels.
  EXPECT_THAT(row(true), testing::ElementsAre(blue, blue, blue));

  const PictureRecipe layer{.artwork = Artwork::Solid(), .tint = kGreen};
  recipe.behind = &layer;
  // With a layer behind, the gap is allowed: the right edge sits at the centre, 20, and green
  // shows from there on.
  EXPECT_THAT(row(true), testing::ElementsAre(blue, blue, green));
  recipe.over = &layer;
  EXPECT_THAT(row(true), testing::ElementsAre(blue, green, green));
}

TEST(PictureCache, AGrowingSpriteIsSeldomPaintedAnew) {
  PictureCache cache;
  const PictureLook look{Picture("fx/dot"), {}, {1, 1}};
  std::set<Texture*> textures;
  for (float pixels = 50; pixels <= 200; ++pixels) {
    cache.BeginFrame(false);
    // 151 sizes are asked for; the address tells a new texture from one handed out again.
    textures.insert(&cache.Get(look, Vec2(pixels), false));
  }
  EXPECT_LE(textures.size(), 4u);
  EXPECT_EQ(cache.Get(look, Vec2(200), true).Size(), PixelSize(202));
}

}  // namespace
}  // namespace sb
