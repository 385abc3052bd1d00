/*
 * Builds the mine panel: a row of slots above, and below it the foreman's inset with the
 * instructions, the timer and the two buttons. It wires the nodes into MineManager and MineSlot,
 * which later decide what is visible. Handlers are attached by name, so the strings have to match
 * those that MineManager::GetHandlers lists. Nothing here depends on what the player owns.
 */
#include "menu/kit/kit.h"
#include "meta/mines/mine_manager.h"
#include "meta/mines/mine_slot.h"
#include "protocol/records/mines.h"

namespace sb {
namespace {

constexpr float kWidth = 6.6f;
constexpr Vec2 kSlotSize{1.56f, 2.8f};

Text* AddFigure(Node* parent, const std::string& name, float y, Icon icon) {
  kit::AddPicture(parent, name + "Icon",
                  {.at = {-0.42f, y}, .size = {0.44f, 0.44f}, .picture = icon});
  return kit::AddLabel(
      parent, name, {.at = {0.25f, y}, .size = {0.8f, 0}, .role = Role::Number, .fontSize = 0.36f});
}

// The pickaxe hangs off-centre in the "Hand" node, so turning the hand swings it around a point
// near its lower end instead of spinning it on the spot.
Node* AddSwingingPickaxe(Node* parent) {
  Node* mark = kit::AddGroup(parent, "Digging", {0, 0.6f});
  kit::AddHalo(mark, "Halo", {.size = 1.7f, .rays = true});
  Node* hand = kit::AddGroup(mark, "Hand", {0.3f, -0.3f});
  kit::AddPicture(hand, "Pickaxe",
                  {.at = {-0.2f, 0.3f}, .size = {0.9f, 0.9f}, .picture = Icon::Pickaxe});
  // The starting angle of the swing, which then goes from 35 to -10 degrees and back without end.
  hand->SetRotation(35);
  hand->RotateTo(-10, 0.45f).Ease(Ease::InQuad).Loops(kForever, LoopType::Yoyo);
  return mark;
}

MineSlot* AddMineSlot(MineManager* panel, int index, Vec2 at) {
  Toggle* toggle = kit::AddToggle(panel->node, fmt::format("Mine{}", index + 1),
                                  {.at = at,
                                   .size = kSlotSize,
                                   .kind = ButtonKind::Row,
                                   .group = panel->toggleGroup,
                                   .onChanged = {panel, "OnMineSlotSelected"}});
  auto* slot = toggle->node->Add<MineSlot>();
  slot->toggle = toggle;
  // Shared by both states, so that the entrance stays in place when a mine is unlocked. The locked
  // one is merely tinted darker.
  const kit::PictureOptions entrance{
      .at = {0, 0.6f}, .size = {1.4f, 1.4f}, .picture = "mines/entrance"};

  slot->lockImage = kit::AddGroup(slot->node, "Locked");
  kit::AddPicture(slot->lockImage, "Entrance", entrance)->SetTint(Color::Hex(0x4a4038));
  kit::AddPicture(slot->lockImage, "Lock",
                  {.at = {0, -0.7f}, .size = {0.7f, 0.7f}, .picture = Icon::Lock});

  slot->unlockedGroup = kit::AddGroup(slot->node, "Unlocked");
  kit::AddPicture(slot->unlockedGroup, "Entrance", entrance);
  // Belongs to the unlocked group, and so disappears with it when the slot is locked.
  slot->activeImage = AddSwingingPickaxe(slot->unlockedGroup);
  slot->rewardText = AddFigure(slot->unlockedGroup, "Reward", -0.45f, Icon::Gem);
  slot->timeText = AddFigure(slot->unlockedGroup, "Time", -1, Icon::Clock);
  return slot;
}

void AddForeman(MineManager* panel) {
  Sprite* well =
      kit::AddPanel(panel->node, "Foreman",
                    {.at = {0, -1.49f}, .size = {kWidth, 3.08f}, .kind = PanelKind::Inset});
  const Vec2 portrait{-2, 0};
  kit::AddPicture(well, "Emblem", {.at = portrait, .size = {2, 2}, .picture = "emblem/pickaxes"});
  // Lies at the same spot as the emblem and is switched off while the player has no mines, which
  // leaves the emblem alone there.
  panel->minerImage = kit::AddGroup(well, "Miner", portrait);
  kit::AddPortrait(panel->minerImage, "Portrait",
                   {.size = {2.2f, 2.6f}, .picture = "portrait/dwarf_explorer"});

  // One position for the instructions, the timer and both buttons, which is why MineManager must
  // not show two of them together.
  const Vec2 at{1.2f, 0};
  panel->mineInstructions = kit::AddLabel(well, "Instructions", {.at = at, .size = {3.7f, 2.6f}});
  panel->mineTimer = kit::AddLabel(
      well, "Timer", {.at = at, .size = {3.7f, 1.6f}, .role = Role::Number, .fontSize = 0.42f});
  // The name also ends the translation term. The button is silent because the handlers play the
  // click sound themselves.
  const auto addButton = [&](const std::string& name, Icon icon, const char* handler) {
    return kit::AddButton(well, name,
                          {.at = at,
                           .size = {3.3f, 1},
                           .term = "MainMenu/Quests/" + name,
                           .icon = icon,
                           .kind = ButtonKind::Primary,
                           .sound = ButtonSounds::none,
                           .onClick = {panel, handler}})
        ->node;
  };
  panel->digButton = addButton("Dig", Icon::Pickaxe, "DigMine");
  panel->collectButton = addButton("Collect", Icon::Gem, "CollectMineReward");
}

}  // namespace

MineManager* BuildMinePanel(Node* parent, Vec2 at, GameMenuManager* menu) {
  BuildScope scope;
  Node* root = kit::AddGroup(parent, "MineManager", at);
  auto* panel = root->Add<MineManager>();
  panel->manager = menu;
  // Has to exist before the slots are built, since each toggle joins it through the panel.
  panel->toggleGroup = root->Add<ToggleGroup>();
  // Having nothing selected is a normal state: the instructions are shown for it, and a started
  // dig switches all toggles off.
  panel->toggleGroup->allowSwitchOff = true;
  kit::AddLabel(root, "Heading",
                {.at = {0, 3.5f},
                 .size = {kWidth, 0},
                 .term = "MainMenu/Quests/Mines",
                 .role = Role::Heading});
  // There are as many slots as authored mines, not owned ones, and those left over show a lock.
  const int slots = Count(AuthoredMines().mines);
  for (int i = 0; i < slots; ++i) {
    panel->mineSlots.push_back(AddMineSlot(panel, i, {kit::Spread(i, slots, 1.68f), 1.63f}));
  }
  AddForeman(panel);
  return panel;
}

}  // namespace sb
