/*
 * Builds the node tree of the warlord carousel and stores in ChooseHeroManager the nodes that it
 * animates and fills. Five square figures stand in a row behind a bar along the bottom of the
 * view, and the bar's controls form one group that can be faded as a whole. The resting poses set
 * here are the ones between which the carousel later glides.
 */
#include "collection/warlords/choose_hero_manager.h"
#include "menu/kit/kit.h"
#include "menu/main/warlord_stand.h"
#include "meta/ranks/level_bar.h"

namespace sb {
namespace {

constexpr float kBarHeight = 2.35f;

// The view's height less 2.8, but at most 8.8: a view 10 high gives 7.2, and from 11.6 upwards the
// side stays 8.8.
float FigureSide() { return std::min(kit::View().size.y - 2.8f, 8.8f); }

// The centre rises with the scale, so that figures of every size share one ground line, 0.1 below
// the top of the bar. With a side of 8.8, scale 1 puts the centre at 6.65 and scale 0.62 at about
// 4.98.
Vec2 StandingAt(float x, float scale) {
  return kit::Bottom(x, kBarHeight - 0.1f + FigureSide() * scale / 2);
}

Sprite* AddPlace(Node* view, std::string name, float x, float scale) {
  Sprite* figure = kit::AddPicture(view, std::move(name),
                                   {.at = StandingAt(x, scale), .size = Vec2(FigureSide())});
  // Every place has the same size and differs only in scale, so a glide between two places needs
  // to change just position and scale.
  figure->SetScale(scale);
  figure->SetMask(Picture("ui/figure_mask"));
  return figure;
}

// Positions in here are relative to the top edge of the bar, hence the negative heights. The stage
// must already exist.
void AddControls(ChooseHeroManager* chooser) {
  Node* controls = chooser->controls =
      kit::AddGroup(chooser->stage, "Controls", kit::Bottom(0, kBarHeight));
  // The extra 0.4 hangs below the view's lower edge, while the panel's top stays at the group's
  // origin.
  const float height = kBarHeight + 0.4f;
  kit::AddPanel(controls, "Bar",
                {.at = {0, -height / 2},
                 .size = {kit::View().size.x + 0.6f, height},
                 .kind = PanelKind::Bar});
  chooser->nameText = kit::AddRibbon(controls, "Name", {.at = {0, -0.05f}, .size = {8, 1}});
  chooser->levelBar = BuildLevelBar(controls, "Experience", {{0.3f, -0.9f}, {4.6f, 0.34f}});
  chooser->levelBubble =
      kit::AddPicture(controls, "LevelBubble",
                      {.at = {-2.3f, -0.9f}, .size = {0.68f, 0.68f}, .picture = "ui/disc"});
  kit::AddPicture(chooser->levelBubble, "Frame",
                  {.size = {0.76f, 0.76f}, .picture = "ui/frame_round"});
  chooser->levelText =
      kit::AddLabel(chooser->levelBubble, "Level", {.role = Role::Number, .fontSize = 0.36f});
  // Buttons refer to their handlers by name, so these names must match the ones in
  // ChooseHeroManager::GetHandlers.
  kit::AddButton(controls, "Choose",
                 {.at = {0, -1.77f},
                  .size = {3.8f, 0.9f},
                  .term = "MainMenu/Warlord/Choose",
                  .kind = ButtonKind::Primary,
                  .onClick = {chooser, "ClickChosenHero"}});
  kit::AddButton(controls, "Previous",
                 {.at = {-4.8f, -1.25f},
                  .size = {1.3f, 1.3f},
                  .kind = ButtonKind::ArrowLeft,
                  .onClick = {chooser, "ClickPreviousHero"}});
  kit::AddButton(controls, "Next",
                 {.at = {4.8f, -1.25f},
                  .size = {1.3f, 1.3f},
                  .kind = ButtonKind::ArrowRight,
                  .onClick = {chooser, "ClickNextHero"}});
  // Centred 0.4 above the top of the right neighbour: that figure's top lies at 0.62 of the side,
  // less the 0.1 by which it sinks behind the bar.
  chooser->tipUnlockWarlords = kit::AddLabel(controls, "UnlockHint",
                                             {.at = {6.1f, FigureSide() * 0.62f + 0.3f},
                                              .size = {4.6f, 1.4f},
                                              .term = "MainMenu/Warlord/UnlockHint",
                                              .role = Role::Label});
}

}  // namespace

ChooseHeroManager* BuildChooseHeroManager(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  Node* view = parent->AddChild("ChooseHeroManager");
  view->SetActive(false);
  view->SetObjectLayer(kShadeLayer);
  auto* chooser = view->Add<ChooseHeroManager>();
  chooser->manager = menu;
  chooser->dummyCharacter = Picture("tips/unknown_warlord");

  kit::AddHitArea(view, "Blocker", {.size = kit::kBeyondTheView});
  chooser->bg = kit::AddPicture(view, "Hall",
                                {.size = kit::View().size + 0.4f,
                                 .picture = "landscape/stormy_hills",
                                 .fit = Fit::Cover,
                                 .tint = {0.45f, 0.45f, 0.5f}});
  kit::AddPicture(chooser->bg, "Vignette",
                  {.size = chooser->bg->Size(), .picture = "ui/vignette", .fit = Fit::Stretch});
  kit::AddHalo(chooser->bg, "Light", {.at = StandingAt(0, 1), .size = 11});

  Node* stage = chooser->stage = kit::AddGroup(view, "Stage");
  // The places mirror each other about x = 0.
  chooser->characterLeft2 = AddPlace(stage, "Left2", -11, 0.4f);
  chooser->characterRight2 = AddPlace(stage, "Right2", 11, 0.4f);
  chooser->characterLeft1 = AddPlace(stage, "Left1", -5.9f, 0.62f);
  chooser->characterRight1 = AddPlace(stage, "Right1", 5.9f, 0.62f);
  chooser->characterMain = AddPlace(stage, "Main", 0, 1);
  // Taken from the finished figure, so it follows any change to StandingAt. mainCharEndScale keeps
  // its default of 1, which has to equal the scale given to "Main" above.
  chooser->mainCharEndPos = chooser->characterMain->LocalPosition();
  chooser->mainCharStartPos = WarlordStand().centre;
  // Makes the figure as tall as the menu's stand: a stand 4.4 high and a side of 8.8 would give
  // 0.5.
  chooser->mainCharStartScale = WarlordStand().size.y / FigureSide();
  AddControls(chooser);
  return chooser;
}

}  // namespace sb
