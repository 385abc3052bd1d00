// The warlord steps to the left, and a board on the right holds a row for each group of skills.
#include "cards/content/game_content.h"
#include "cards/faces/power_to_display.h"
#include "collection/skills/skills_manager.h"
#include "collection/skills/skills_menu_manager.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "menu/main/warlord_stand.h"
#include "meta/ranks/level_bar.h"

namespace sb {
namespace {

// Shared by the warlord's final place, the name plate and the skill description, which keeps the
// three in one column.
constexpr float kFigureX = -5.1f;
constexpr Vec2 kBoardCentre{3.55f, -0.25f};
constexpr float kBoardWidth = 10.1f;
constexpr int kGroups = 4;

float BoardHeight() { return std::min(kit::View().size.y - 0.9f, 10.8f); }
float RowStep() { return (BoardHeight() - 1.45f) / kGroups; }
// The 0.58 leaves room for the row's caption. A step of 2.3375 would allow 1.7575 and is cut to
// 1.5, while a board of 9.1 gives 1.3325.
float SlotHeight() { return std::min(RowStep() - 0.58f, 1.5f); }

// Above the foot of the board, where the warlord stands.
Vec2 AboveTheGround(float height) {
  // With a board of 9.1 its foot lies at -4.8, so a height of 1.25 comes out at -3.55.
  return {kFigureX, kBoardCentre.y - BoardHeight() / 2 + height};
}

// Builds one slot and hands its parts to SkillSlot, which switches them by state. The collider has
// the size of the plate, so a press anywhere on the plate counts.
SkillSlot* AddSlot(Node* row, SkillsManager* skills, int index) {
  const Vec2 size{2.95f, SlotHeight()};
  const Vec2 iconAt{-0.82f, 0};
  constexpr float kIconSize = 1.1f;
  Node* root =
      kit::AddGroup(row, "Slot" + std::to_string(index + 1), {kit::Spread(index, 3, 3.1f), -0.2f});
  root->Add<Collider>(size);
  auto* slot = root->Add<SkillSlot>();
  slot->manager = skills;

  slot->skillBg = kit::AddPanel(root, "Plate", {.size = size, .kind = PanelKind::Plate});
  slot->bgLightSelected =
      kit::AddPanel(root, "Chosen", {.size = size, .kind = PanelKind::Glow, .tint = theme::kGood});
  slot->bgLight =
      kit::AddPanel(root, "Light", {.size = size, .kind = PanelKind::Glow, .tint = theme::kGold});
  kit::AddPicture(
      root, "Socket",
      {.at = iconAt, .size = Vec2(kIconSize), .picture = "ui/disc", .tint = theme::kInk});
  // The picture covers the square whatever its proportions, and the mask then cuts it round to fit
  // the socket and rim.
  slot->skillIcon =
      kit::AddPicture(root, "Icon", {.at = iconAt, .size = Vec2(kIconSize), .fit = Fit::Cover});
  slot->skillIcon->SetMask(Picture("card/round_mask"));
  kit::AddPicture(root, "Rim",
                  {.at = iconAt, .size = Vec2(kIconSize + 0.08f), .picture = "ui/frame_round"});
  // In the icon's place, since the slot shows either one or the other.
  slot->skillLock =
      kit::AddPicture(root, "Lock", {.at = iconAt, .size = Vec2(0.6f), .picture = Icon::Lock});
  slot->nameText =
      kit::AddLabel(root, "Name", {.at = {0.6f, 0}, .size = {1.56f, 1.1f}, .fontSize = 0.29f});
  // Shares its place with the name, which is hidden while the level is shown.
  slot->levelText =
      kit::AddLabel(root, "Level",
                    {.at = {0.6f, 0}, .size = {1.5f, 0}, .role = Role::Caption, .fontSize = 0.32f});

  // Hangs on the glow of the chosen state, so it appears and disappears with it and needs no
  // switching of its own.
  Node* tick = kit::AddPicture(
      slot->bgLightSelected, "Tick",
      {.at = iconAt + Vec2(0.38f, -0.4f), .size = Vec2(0.46f), .picture = "ui/round_green"});
  tick->SetOrder(1);
  kit::AddPicture(tick, "Icon", {.size = Vec2(0.28f), .picture = Icon::Check});
  return slot;
}

// The name serves both the node and the caption's term: "Power" looks up "MainMenu/Skills/Power".
// Renaming a group therefore needs a matching term.
SkillsManager::Slots AddSkillGroup(SkillsManager* skills, const std::string& name, int place) {
  Node* row = kit::AddGroup(skills->node, name, {0, 0.1f - kit::Spread(place, kGroups, RowStep())});
  kit::AddLabel(row, "Caption",
                {.at = {-4.5f, SlotHeight() / 2 + 0.05f},
                 .size = {9, 0},
                 .term = "MainMenu/Skills/" + name,
                 .role = Role::Heading,
                 .fontSize = 0.34f,
                 .align = Align::Left});
  // The order matters: a slot's place in this array is the index of the skill it shows and the
  // value stored when it is chosen.
  return {AddSlot(row, skills, 0), AddSlot(row, skills, 1), AddSlot(row, skills, 2)};
}

// Puts the manager on the board itself and fills in what it needs before the first SetupSkills:
// the menu, the dummy skill, the four groups and the description panel.
SkillsManager* AddBoard(SkillsMenuManager* view) {
  const Vec2 size{kBoardWidth, BoardHeight()};
  Node* board = kit::AddPanel(view->controls, "Board", {.at = kBoardCentre, .size = size});
  auto* skills = board->Add<SkillsManager>();
  skills->manager = view->manager;
  skills->dummySkill = GameContent::Get().globalVars.unavailablePower;
  // The places run from 0 to kGroups - 1. A further group needs a higher kGroups, which also makes
  // the rows lower.
  skills->heroPowers = AddSkillGroup(skills, "Power", 0);
  skills->heroTrait = AddSkillGroup(skills, "Trait", 1);
  skills->defenseBonus = AddSkillGroup(skills, "Defence", 2);
  skills->mercenaryBonus = AddSkillGroup(skills, "Mercenaries", 3);

  kit::AddRibbon(board, "Title", {.at = {0, size.y / 2}, .term = "MainMenu/Buttons/Skills"});
  kit::AddLabel(board, "Hint",
                {.at = {0, 0.56f - size.y / 2},
                 .size = {9, 0},
                 .term = "MainMenu/Skills/Hint",
                 .role = Role::Caption});
  // Just inside the upper right corner: a board of 10.1 by 9.1 puts it at (4.75, 4.25). The click
  // goes to the view, not to the skills manager.
  kit::AddButton<ClickButtonNavigation>(
      board, "Close",
      {.at = size / 2.0f - 0.3f, .kind = ButtonKind::Close, .onClick = {view, "ClickCloseSkills"}});

  // Belongs to the controls and not to the board, because it opens over the warlord's column. The
  // x set here lasts, as showing a skill moves the panel up and down only.
  skills->powerToDisplay = AddPowerPanel(view->controls, "Description");
  skills->powerToDisplay->node->SetLocalPosition({kFigureX - 0.05f, 0});
  skills->powerToDisplay->node->SetScale(1.36f);
  return skills;
}

void AddNamePlate(SkillsMenuManager* view) {
  Node* plate = kit::AddGroup(view->controls, "Warlord", AboveTheGround(1.25f));
  view->nameText = kit::AddRibbon(plate, "Name", {.size = {6.8f, 1}});
  view->levelBar = BuildLevelBar(plate, "Experience", {{0.3f, -0.85f}, {4.6f, 0.34f}});
  // Caps the left end of the bar: the bar is centred on 0.3 and 4.6 wide, so it starts at -2, and
  // the bubble reaches from -2.64 to -1.96.
  view->levelBubble = kit::AddPicture(
      plate, "LevelBubble", {.at = {-2.3f, -0.85f}, .size = Vec2(0.68f), .picture = "ui/disc"});
  kit::AddPicture(view->levelBubble, "Frame", {.size = Vec2(0.76f), .picture = "ui/frame_round"});
  view->levelText =
      kit::AddLabel(view->levelBubble, "Level", {.role = Role::Number, .fontSize = 0.36f});
}

// Works out both ends of the warlord's step to the left. The figure has the size of the stand, so
// at scale 1 it matches the stand it starts from.
void AddFigure(SkillsMenuManager* view) {
  constexpr float kSide = 7.7f;
  const Rect stand = WarlordStand();
  view->mainCharStartPos = stand.centre;
  // The centre lies half the final height above the feet, which end up 1 above the foot of the
  // board: 1 + 3.85 = 4.85.
  view->mainCharEndPos = AboveTheGround(1 + kSide / 2);
  // Brings the figure to a height of 7.7 whatever the stand's: a stand 11 high gives a scale of
  // 0.7.
  view->mainCharEndScale = kSide / stand.size.y;

  // A little larger than the view, so that no edge shows, and tinted dark to keep the figure and
  // board in front.
  view->bg = kit::AddPicture(view->node, "Backdrop",
                             {.size = kit::View().size + 0.4f,
                              .picture = "landscape/marching_army",
                              .fit = Fit::Cover,
                              .tint = {0.45f, 0.45f, 0.5f}});
  kit::AddPicture(view->bg, "Vignette",
                  {.size = view->bg->Size(), .picture = "ui/vignette", .fit = Fit::Stretch});
  // Lit where the figure will arrive, and on the backdrop, so it does not depend on the stage.
  kit::AddHalo(view->bg, "Light", {.at = view->mainCharEndPos, .size = 11});
  view->stage = kit::AddGroup(view->node, "Stage");
  view->characterMain = kit::AddPicture(view->stage, "Figure", {.size = stand.size});
  view->characterMain->SetMask(Picture("ui/figure_mask"));
}

}  // namespace

SkillsMenuManager* BuildSkillsMenu(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* view = parent->AddChild("SkillsMenu")->Add<SkillsMenuManager>();
  // Switched off before anything is added, so the view is built hidden and waits to be opened.
  view->SetActive(false);
  view->node->SetObjectLayer(kShadeLayer);
  view->manager = menu;

  kit::AddHitArea(view->node, "Blocker", {.size = kit::kBeyondTheView});
  // The order is fixed: AddFigure makes the stage that holds the controls, and the name plate and
  // board are added to those controls. The board also copies view->manager, which has to be set by
  // then.
  AddFigure(view);
  view->controls = kit::AddGroup(view->stage, "Controls");
  AddNamePlate(view);
  view->skillsManager = AddBoard(view);
  return view;
}

}  // namespace sb
