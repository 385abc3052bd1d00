/*
 * Builds the "VideoAd" scene: the house advert with its slides, time bar and skip button, and the
 * manager that runs it. The slides come from a table, and each is made hidden for the advert to
 * show in turn. The manager gets a pointer to the advert, and the advert gets the scene's shade
 * for its closing fade.
 */
#include "menu/kit/kit.h"
#include "meta/adverts/house_advert.h"
#include "meta/adverts/video_ad_manager.h"

namespace sb {
namespace {

constexpr Vec2 kScreenSize{15, 7};

struct SlideContent {
  const char* name;
  const char* landscape;
  const char* figure;
  float side;  // Where the figure stands: -1 on the left, 1 on the right.
};

// The order here is the order of showing. Each name is also part of the slide's terms, so "Muster"
// needs "VideoAd/Muster/Slogan" and "VideoAd/Muster/Line".
constexpr SlideContent kSlides[] = {
    {"Muster", "landscape/marching_army", "figure/lord_marshal", -1},
    {"Conquer", "landscape/deep_forest", "figure/elf_king", 1},
    {"Reign", "landscape/hill_castle", "figure/golden_king", -1},
};

HouseAdvert::Slide AddSlide(Node* screen, const SlideContent& content) {
  Node* root = kit::AddGroup(screen, content.name);
  root->SetActive(false);
  Sprite* landscape = kit::AddPicture(root, "Landscape",
                                      {.size = kScreenSize,
                                       .picture = content.landscape,
                                       .fit = Fit::Cover,
                                       .tint = Color::Hex(0xb0a89c)});
  Sprite* figure = kit::AddPicture(
      root, "Figure",
      {.at = {4.4f * content.side, -0.3f}, .size = {6.6f, 6.6f}, .picture = content.figure});

  const std::string terms = fmt::format("VideoAd/{}/", content.name);
  // The opposite sign puts the caption across from the figure: with side -1 the figure stands at
  // -4.4 and the caption at 3.4.
  Sprite* caption = kit::AddPanel(
      root, "Caption",
      {.at = {-3.4f * content.side, 0}, .size = {6.8f, 3.2f}, .kind = PanelKind::Glass});
  kit::AddLabel(
      caption, "Slogan",
      {.at = {0, 0.85f}, .size = {6.2f, 0}, .term = terms + "Slogan", .role = Role::Title});
  kit::AddDivider(caption, {0, 0.2f}, 5.6f);
  kit::AddLabel(caption, "Line",
                {.at = {0, -0.65f}, .size = {6, 1.3f}, .term = terms + "Line", .fontSize = 0.42f});
  return {root, landscape, figure};
}

}  // namespace

void BuildVideoAdScene(Node* root) {
  const auto scene = kit::AddSceneFurniture(
      root, {.backdrop = "landscape/wooden_table", .brightness = 0.35f, .backAsksToQuit = true});
  auto* advert = root->AddChild("HouseAdvert")->Add<HouseAdvert>();
  advert->fade = scene.fade;
  root->AddChild("VideoAdManager")->Add<VideoAdManager>()->houseAdvert = advert;

  // The extra 0.6 leaves a border of 0.3 on each side of the screen.
  Sprite* frame =
      kit::AddPanel(advert->node, "Frame", {.at = {0, 0.55f}, .size = kScreenSize + 0.6f});
  Node* screen = kit::AddGroup(frame, "Screen");
  // Slides outgrow the screen as they play: a landscape scaled to 1.08 is 16.2 wide against 15,
  // and would spill over the frame without the clip.
  screen->SetClip(Rect{.size = kScreenSize});
  for (const SlideContent& slide : kSlides) advert->slides.push_back(AddSlide(screen, slide));
  kit::AddRibbon(frame, "Title", {.at = {0, 3.7f}, .size = {5, 1}, .term = "VideoAd/Title"});

  kit::AddLabel(
      advert->node, "Hint",
      {.at = {-7.7f, -3.7f}, .size = {12, 0}, .term = "VideoAd/Hint", .align = Align::Left});
  advert->timeBar = kit::AddProgressBar(
      advert->node, "Time", {.at = {-1.7f, -4.25f}, .size = {12.1f, 0.36f}, .tint = theme::kGold});
  kit::AddButton(advert->node, "Skip",
                 {.at = {6.3f, -4}, .term = "VideoAd/Skip", .onClick = {advert, "ClickSkip"}});
}

}  // namespace sb
