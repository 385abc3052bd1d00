/*
 * Builds two views of the quests out of the same kind of slot. The quest popup gets large slots in
 * wells, each with a replace button, and its managers are handed to the menu; the strip gets
 * smaller, bare slots that stay hidden until QuestProgressManager shows them. A slot's measures
 * follow from the size it is given, so both views share one layout.
 */
#include "cards/settings/game_static_data.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "meta/mines/mine_manager.h"
#include "meta/quests/quest_manager.h"
#include "meta/quests/quest_progress_manager.h"
#include "meta/quests/quest_slot.h"

namespace sb {
namespace {

// QuestManager shows no more quests than there are slots, so both views take their number from the
// game's own limit.
constexpr int kSlots = GameStaticData::maxActiveQuests;
constexpr Vec2 kSlotSize{7, 1.9f};
constexpr Vec2 kStripSlotSize{5.6f, 1.3f};

// A sheet with the description over its progress, and the reward on the right; in a well of its
// own, which goes with it when the place holds no quest.
QuestSlot* AddQuestSlot(Node* parent, int index, Vec2 at, Vec2 size, bool inWell = false) {
  auto* slot = kit::AddGroup(parent, fmt::format("Quest{}", index + 1), at)->Add<QuestSlot>();
  if (inWell) kit::AddPanel(slot->node, "Well", {.size = size, .kind = PanelKind::Inset});
  // QuestSlot scales this body when a new quest comes in. The well hangs from the slot's node
  // instead, so it keeps its size meanwhile.
  Node* body = slot->questDisplay = kit::AddGroup(slot->node, "Body");
  kit::AddPanel(body, "Shadow", {.size = size - 0.1f, .kind = PanelKind::Glow, .tint = kBlack});
  kit::AddPanel(body, "Sheet", {.size = size, .kind = PanelKind::Parchment});

  // The sheet's height is the unit, and the reward takes 1.05 of it on the right. In the popup, 7
  // by 1.9, the text is 7 - 1.995 - 0.2 = 4.805 wide and centred at -0.7975, which starts it 0.3
  // in from the left edge.
  const float unit = size.y;
  const float width = size.x - 1.05f * unit - 0.2f;
  const float x = (width - size.x) / 2 + 0.3f;
  // The fixed part of the font size makes text shrink less than the sheet: 0.369 at a height of
  // 1.9, and still 0.303 at 1.3.
  slot->descText = kit::AddLabel(body, "Description",
                                 {.at = {x, 0.2f * unit},
                                  .size = {width, 0.46f * unit},
                                  .role = Role::Ink,
                                  .fontSize = 0.16f + 0.11f * unit});
  slot->progressBar =
      kit::AddProgressBar(body, "Progress", {.at = {x, -0.24f * unit}, .size = {width, 0.42f}});

  const float rewardX = size.x / 2 - 0.5f * unit;
  kit::AddPicture(
      body, "Gem",
      {.at = {rewardX, 0.12f * unit}, .size = Vec2(0.48f * unit), .picture = Icon::Gem});
  slot->awardText = kit::AddLabel(
      body, "Reward",
      {.at = {rewardX, -0.24f * unit}, .role = Role::Figure, .fontSize = 0.16f + 0.17f * unit});
  return slot;
}

QuestManager* AddQuestPanel(Node* panel, GameMenuManager* menu) {
  Node* root = kit::AddGroup(panel, "QuestManager", {-3.5f, -0.5f});
  auto* quests = root->Add<QuestManager>();
  quests->manager = menu;
  kit::AddLabel(root, "Heading",
                {.at = {0, 3.5f},
                 .size = {kSlotSize.x, 0},
                 .term = "MainMenu/Quests/ActiveQuests",
                 .role = Role::Heading});
  for (int i = 0; i < kSlots; ++i) {
    // Negated, so that later quests stand lower. A step of 2.08 leaves 0.18 between slots 1.9
    // high.
    const Vec2 at{0, -kit::Spread(i, kSlots, 2.08f)};
    QuestSlot* slot = AddQuestSlot(root, i, at, kSlotSize, true);
    // Belongs to the body, so it grows in with the sheet. It sits at (3.25, 0.7), in the upper
    // right corner. The handler is found by name and must match the one that QuestSlot lists in
    // GetHandlers.
    slot->cancelQuestButton = kit::AddButton(slot->questDisplay, "Replace",
                                             {.at = kSlotSize / 2.0f - 0.25f,
                                              .size = {0.68f, 0.68f},
                                              .icon = Icon::Refresh,
                                              .kind = ButtonKind::Round,
                                              .onClick = {slot, "CancelQuest"}})
                                  ->node;
    quests->questSlots.push_back(slot);
  }
  quests->noQuestsText =
      kit::AddLabel(root, "NoQuests", {.size = {6, 1.5f}, .term = "MainMenu/Quests/NoQuests"});
  return quests;
}

}  // namespace

PopupMenu* BuildQuestPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  PopupMenu* popup = kit::AddPopup(parent, "QuestPopup",
                                   {.at = {0, -0.5f},
                                    .size = {15, 8.2f},
                                    .title = "MainMenu/Buttons/Quests",
                                    .onClose = {menu, "ClickCloseQuestPopup"}});
  menu->questManager = AddQuestPanel(popup->node, menu);
  // Hangs from the parent and not from the popup, so it stays out of the body made below;
  // QuestManager hides it when it is disabled itself.
  menu->questManager->confirmationPopup = kit::AddQuestionPopup(parent, "ReplaceQuestPopup");
  menu->mineManager = BuildMinePanel(popup->node, {3.7f, -0.5f}, menu);
  // One group under the opening, so that the popup can stand aside for a guide while it is open.
  Node* body = menu->questPopupBody = kit::AddGroup(popup->node, "Body");
  // Has to follow the panels above, since a part added to the popup later would stay outside the
  // body. The body is a child of the popup as well and must not be moved into itself.
  for (Node* part : popup->node->Children())
    if (part != body) part->SetParent(body);
  return popup;
}

QuestProgressManager* BuildQuestProgressStrip(Node* parent) {
  BuildScope scope;
  Node* root = kit::AddGroup(parent, "QuestStrip", kit::Bottom(0, 0.8f));
  // The events popup is open again after an event's battle.
  root->SetObjectLayer(kAboveShadeLayer);
  root->SetSortingLayer(SortingLayer::Overlay);
  auto* strip = root->Add<QuestProgressManager>();
  strip->slotStep = kStripSlotSize.x + 0.15f;
  for (int i = 0; i < kSlots; ++i) {
    // All the slots start at the same place, because DisplayQuests positions them by how many it
    // shows. They have no replace button, so ShowCancelQuestButton must not be called on them.
    strip->questProgressSlots.push_back(AddQuestSlot(root, i, {}, kStripSlotSize));
  }
  strip->HideSlots();
  return strip;
}

}  // namespace sb
