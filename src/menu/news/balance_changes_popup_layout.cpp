/*
 * Builds the balance popup once, with a fixed set of slots that later pages refill. Each index
 * gets a card and a skill panel in the same row, and each of these gets its own pulsing marks,
 * which DisplayChanges later switches on or off. Marks are children of the card or panel they
 * belong to, so they move and scale with it. The slots are created on top of one another in the
 * middle of the row; DisplayChangeSeries spreads them out.
 */
#include "menu/kit/kit.h"
#include "menu/news/balance_changes_popup.h"
#include "menu/news/rebalanced_displays.h"

namespace sb {
namespace {

// The spacing in DisplayChangeSeries goes with this number: more slots would make a wider row
// inside the same well.
constexpr int kSlots = 3;

// A bright outline that pulses around a changed part.
Node* AddMark(Node* slot, std::string name, Rect area) {
  // The outline is 0.16 larger than its area, which leaves 0.08 on each side: an area of 2.6 by
  // 0.6 gets a mark of 2.76 by 0.76.
  Sprite* mark = kit::AddPicture(slot, std::move(name),
                                 {.at = area.centre,
                                  .size = area.size + 0.16f,
                                  .picture = "tips/change_mark",
                                  .fit = Fit::Stretch});
  mark->SetBorder(Vec2(0.2f));
  mark->SetOrder(30);
  // Fades there and back without end, 1.4 seconds for a full pulse.
  mark->FadeTo(0.7f, 0.7f).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
  return mark;
}

// The position is relative to the part's parent, so the mark must be added to that same parent to
// land on it.
Rect AreaOf(const Sprite* part) { return {part->LocalPosition(), part->Size()}; }

RebalancedCardDisplay* AddCardSlot(Node* row) {
  auto* card = AddCardFace<RebalancedCardDisplay>(row, "CardSlot");
  Node* face = card->node;
  face->SetScale(1.3f);
  card->changedCost = AddMark(face, "ChangedCost", AreaOf(card->manaIcon));
  card->changedAttack = AddMark(face, "ChangedAttack", AreaOf(card->attackFrame));
  card->changedHealth = AddMark(face, "ChangedHealth", AreaOf(card->healthFrame));
  card->changedRace = AddMark(face, "ChangedRace", AreaOf(card->racePlaque));
  card->changedRarity = AddMark(face, "ChangedRarity", AreaOf(card->rarityIcon));
  // Takes the label's position but a fixed size, so the mark does not follow the length of the
  // name.
  card->changedName =
      AddMark(face, "ChangedName", {card->nameText->LocalPosition(), {2.6f, 0.44f}});
  // This area and the next are plain numbers in the face's own coordinates and need adjusting by
  // hand if the card's layout moves.
  card->changedDesc = AddMark(face, "ChangedDesc", {{0, -1.05f}, {2.3f, 1.3f}});
  card->changedArt = AddMark(face, "ChangedArt", {{0, 0.88f}, {2.3f, 1.7f}});
  return card;
}

RebalancedSkillSlot* AddSkillSlot(Node* row) {
  auto* skill = AddPowerPanel<RebalancedSkillSlot>(row, "SkillSlot");
  Node* panel = skill->node;
  // Shared by the plate and its mark, so that the two cannot drift apart.
  constexpr Rect kLevel{{0, -1.35f}, {2.6f, 0.6f}};
  Sprite* plate = kit::AddPanel(
      panel, "Unlock", {.at = kLevel.centre, .size = kLevel.size, .kind = PanelKind::Plate});
  kit::AddLabel(plate, "Label",
                {.at = {-0.35f, 0}, .size = {1.6f, 0}, .term = "MainMenu/News/FromLevel"});
  skill->unlockLevelText = kit::AddLabel(plate, "Level", {.at = {0.85f, 0}, .role = Role::Number});
  skill->changedLevel = AddMark(panel, "ChangedLevel", kLevel);
  skill->changedCost = AddMark(panel, "ChangedCost", AreaOf(skill->manaIcon));
  skill->changedArt = AddMark(panel, "ChangedArt", AreaOf(skill->powerImage));
  skill->changedName = AddMark(panel, "ChangedName", {{0.8f, 0.55f}, {3.4f, 0.45f}});
  skill->changedDesc = AddMark(panel, "ChangedDesc", {{0.8f, -0.22f}, {3.4f, 1.1f}});
  return skill;
}

}  // namespace

BalanceChangesPopup* BuildBalanceChangesPopup(Node* parent) {
  BuildScope scope;
  auto* popup = kit::AddPopup<BalanceChangesPopup>(
      parent, "BalanceChangesPopup",
      {.at = {0, -0.1f}, .size = {16.4f, 8.8f}, .title = "MainMenu/Titles/BalanceChanges"});
  Node* panel = popup->node;
  popup->messageText =
      kit::AddLabel(panel, "Message", {.at = {0, 3.05f}, .size = {14.6f, 1.1f}, .fontSize = 0.38f});
  kit::AddPanel(panel, "Well",
                {.at = {0, -0.25f}, .size = {15.6f, 5.3f}, .kind = PanelKind::Inset});
  Node* row = kit::AddGroup(panel, "Changes", {0, -0.25f});
  // Shrinks the spacing as well as the slots: a card placed at 4.7 stands 4.23 from the middle of
  // the panel.
  row->SetScale(0.9f);
  for (int i = 0; i < kSlots; ++i) {
    popup->cardSlots.push_back(AddCardSlot(row));
    popup->abilitySlots.push_back(AddSkillSlot(row));
  }
  // The label is a starting value, which ShowBalanceChanges replaces for each page. The click is
  // bound by name and has to match the handler listed in GetHandlers.
  popup->button =
      kit::AddButton<ClickButtonNavigationSwitchable>(panel, "Ok",
                                                      {.at = {0, -3.58f},
                                                       .term = "MainMenu/General/OK",
                                                       .kind = ButtonKind::Primary,
                                                       .onClick = {popup, "OnOkClick"}});
  return popup;
}

}  // namespace sb
