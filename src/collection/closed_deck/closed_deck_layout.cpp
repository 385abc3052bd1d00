// The decks stand side by side over a strip of buttons, and the card list runs down the right.
#include "cards/faces/power_to_display.h"
#include "collection/album/album_card.h"
#include "collection/closed_deck/closed_deck_list_holder.h"
#include "collection/closed_deck/closed_deck_manager.h"
#include "collection/deck_list/card_preview.h"
#include "collection/deck_list/deck_info_manager.h"
#include "menu/kit/kit.h"
#include "menu/tutorial/tutorial_pointer.h"
#include "meta/shop/gem_counter.h"

namespace sb {
namespace {

// Heights kept free above the table for the header and below it for the strip of buttons.
constexpr float kUnderHeader = 1.17f;
constexpr float kStripHeight = 1.1f;
// The table's middle lies left of the screen's. With its width of 13.75 it ends at x = 5, just
// before the card list, which begins at 6.93 - 1.85 = 5.08.
constexpr float kTableX = -1.875f;
constexpr float kTableWidth = 13.75f;
// Three columns at this step, each 0.14 narrower than it, span 2 * 4.6 + 4.46 = 13.66. That is the
// width of the strip and the review table, kTableWidth - 0.09.
constexpr float kColumnStep = 4.6f;

// The table gets what the header and the strip leave: a view 10 high gives 10 - 1.17 - 1.1 = 7.73.
float TableHeight() { return kit::View().size.y - kUnderHeader - kStripHeight; }
Vec2 TableCentre() { return kit::Bottom(kTableX, kStripHeight + TableHeight() / 2); }
// Here x counts from the middle of the table and not of the screen, so 0 is the middle of the
// strip.
Vec2 OnStrip(float x) { return kit::Bottom(kTableX + x, kStripHeight / 2 + 0.02f); }

// The box counts from 0 but the node's name from 1. The position is local to the parent, and the
// scale applies to the whole panel with what hangs from it.
PowerToDisplay* AddSkillBox(Node* parent, int box, Vec2 at, float scale, bool tall = false) {
  PowerToDisplay* power = AddPowerPanel(parent, "Skill" + std::to_string(box + 1), tall);
  power->node->SetLocalPosition(at);
  power->node->SetScale(scale);
  return power;
}

// The column's width sets the size of the skill boxes. Where the column is tall enough, they
// take room from the warlord's card for the four or five lines of a long skill.
void AddOfferedDeck(ClosedDeckManager* manager, int index) {
  constexpr float kBoxScale = 0.81f;
  // Tall skill boxes are accepted only if the warlord's card can keep at least this scale beside
  // them.
  constexpr float kLeastCardScale = 1.05f;
  const Vec2 size{kColumnStep - 0.14f, std::min(TableHeight() - 0.12f, 9.2f)};
  // Finds the card scale that fits above the boxes, with 0.45 to spare. In a column 8 high with a
  // step of 1.48, the boxes' top is 0.12 + 2.96 - 4 = -0.92, so the card gets 4 + 0.92 - 0.45 =
  // 4.47, divided by its unscaled height.
  const auto cardScaleWith = [&](float boxStep) {
    const float boxesTop = 0.12f + ClosedDeckWarlord::kSkillBoxes * boxStep - size.y / 2;
    return (size.y / 2 - boxesTop - 0.45f) / kCardSize.y;
  };
  const float tallStep = (kPowerPanelSize.y + kTallPowerPanelExtra) * kBoxScale + 0.02f;
  // Tries the tall boxes first. If they would press the card below its least scale, the short step
  // of 1.48 is used, and then the card takes whatever scale results, with no lower limit.
  const bool tall = cardScaleWith(tallStep) >= kLeastCardScale;
  const float boxStep = tall ? tallStep : 1.48f;
  const float x = kit::Spread(index, ClosedDeckManager::kOfferedDecks, kColumnStep);
  // The parent group must be set already. The handler's name is put together from the index,
  // "ClickDeck1" to "ClickDeck3", so a change of kOfferedDecks also needs matching handlers in
  // ClosedDeckManager.
  auto* button = manager->deckButtons[index] = kit::AddButton<ClickButtonNavigation>(
      manager->chooseDeckGroup, "Deck" + std::to_string(index + 1),
      {.at = TableCentre() + Vec2(x, 0),
       .size = size,
       .kind = ButtonKind::Row,
       .onClick = {manager, "ClickDeck" + std::to_string(index + 1)}});

  ClosedDeckWarlord& warlord = manager->offeredWarlords[index];
  const float boxesTop = 0.12f + ClosedDeckWarlord::kSkillBoxes * boxStep - size.y / 2;
  // The upper limit keeps the card from growing on in a high column. It is then centred between
  // the boxes' top and the column's top: for the column 8 high, at (4 - 0.92) / 2 = 1.54.
  const float cardScale = std::min(cardScaleWith(boxStep), 1.38f);
  warlord.card =
      BuildAlbumCard(button->node, "Warlord", {0, (size.y / 2 + boxesTop) / 2}, cardScale);
  for (int box = 0; box < ClosedDeckWarlord::kSkillBoxes; ++box) {
    // With the same numbers the boxes are centred at -1.66 and -3.14. The lower one's space ends
    // at -3.88, which leaves the 0.12 from boxesTop free at the bottom.
    warlord.powers[box] =
        AddSkillBox(button->node, box, {0, boxesTop - (box + 0.5f) * boxStep}, kBoxScale, tall);
    // A bare button over the whole box shows the enlarged skill while it is held. Its argument
    // numbers the boxes across the offer from 1: the second deck's first box is 1 * 2 + 0 + 1 = 3.
    // ClickAbility splits this up again, so both sides must change together.
    kit::AddButton<ClickButtonInfoInt>(
        warlord.powers[box]->node, "Hold",
        {.size = kPowerPanelSize + Vec2(0, tall ? kTallPowerPanelExtra : 0),
         .kind = ButtonKind::Bare,
         .onClick = {manager, "ClickAbility", index * ClosedDeckWarlord::kSkillBoxes + box + 1},
         .onRelease = "StopClickingAbility"});
  }
}

void AddChoice(Node* root, ClosedDeckManager* manager) {
  // Set before the loop, since AddOfferedDeck hangs its buttons from this group.
  Node* group = manager->chooseDeckGroup = kit::AddGroup(root, "Choice");
  for (int i = 0; i < ClosedDeckManager::kOfferedDecks; ++i) AddOfferedDeck(manager, i);

  kit::AddButton(group, "Refresh",
                 {.at = OnStrip(-5.15f),
                  .size = {3.2f, 0.78f},
                  .term = "MenuDeck/ClosedDeck/Refresh",
                  .icon = Icon::Refresh,
                  .onClick = {manager, "ClickRefresh"}});
  // Kept in the manager, unlike the refresh button, because SelectDeck shows it only while a deck
  // is selected.
  manager->chooseDeckButton = kit::AddButton(group, "Choose",
                                             {.at = OnStrip(5.15f),
                                              .size = {3.2f, 0.78f},
                                              .term = "MenuDeck/ClosedDeck/Choose",
                                              .icon = Icon::Check,
                                              .kind = ButtonKind::Primary,
                                              .onClick = {manager, "ClickChooseDeck"}});

  // One panel serves all the offered skill boxes. ClickAbility fills it and moves it beside the
  // held box by floatingOffset, and releasing hides it.
  manager->floatingPower = AddPowerPanel(group, "FloatingSkill");
  manager->floatingPower->node->SetScale(1.3f);
  manager->floatingPower->node->SetObjectLayer(kAboveShadeLayer);
  manager->floatingOffset = {2.5f, 1.95f};
}

// The counterpart of AddChoice for a deck already chosen. Play stands exactly where Choose does,
// which works because OnStarted makes just one of the two groups active.
void AddReview(Node* root, ClosedDeckManager* manager) {
  Node* group = manager->reviewDeckGroup = kit::AddGroup(root, "Review");
  Node* table = kit::AddPanel(group, "Table",
                              {.at = TableCentre(),
                               .size = {kTableWidth - 0.09f, std::min(TableHeight() - 0.12f, 9.2f)},
                               .kind = PanelKind::Glass});
  const Vec2 cardAt{-3.75f, 0};
  kit::AddHalo(table, "Light", {.at = cardAt, .size = 7.4f, .rays = true});
  // Filled by the same Show as the offered warlords, but the skill boxes are larger and get no
  // button for holding.
  ClosedDeckWarlord& warlord = manager->reviewedWarlord;
  warlord.card = BuildAlbumCard(table, "Warlord", cardAt, 1.62f);
  for (int box = 0; box < ClosedDeckWarlord::kSkillBoxes; ++box) {
    const float y = -kit::Spread(box, ClosedDeckWarlord::kSkillBoxes, 2.75f);
    warlord.powers[box] = AddSkillBox(table, box, {2.8f, y}, 1.34f);
  }
  kit::AddButton(group, "Play",
                 {.at = OnStrip(5.15f),
                  .size = {3.2f, 0.78f},
                  .term = "MenuDeck/ClosedDeck/Play",
                  .icon = Icon::Swords,
                  .kind = ButtonKind::Primary,
                  .onClick = {manager, "ClickPlay"}});
}

ClosedDeckListHolder* AddDeckList(Node* root) {
  // For a view 10 high the panel is 8.7 high. Its lower edge is 0.07 above the bottom, so its top
  // is at 8.77, just under the header's edge at 8.83.
  const Vec2 size{3.7f, kit::View().size.y - kUnderHeader - 0.13f};
  Node* panel = kit::AddPanel(
      root, "DeckList",
      {.at = kit::Bottom(6.93f, 0.07f + size.y / 2), .size = size, .kind = PanelKind::Plate});
  auto* holder = panel->Add<ClosedDeckListHolder>();

  // In a panel 8.7 high the body is 7.7 high and runs from -3.43 to 4.27. The 0.92 left below it
  // holds the Details button, whose upper edge is at -3.51.
  const Rect body{{0, 0.42f}, {3.54f, size.y - 1}};
  holder->listArea = kit::AddGroup(panel, "List", body.centre);
  holder->scroller = kit::AddList(holder->listArea, "Rows", {.size = body.size});
  holder->emptyHint = kit::AddLabel(
      holder->listArea, "Hint",
      {.size = {2.9f, 3}, .term = "MenuDeck/ClosedDeck/ListHint", .tint = theme::kMuted});
  // Lies over the same area as the rows. The holder's UpdateModeDisplay keeps one of the two
  // active.
  holder->deckInfoMgr = BuildDeckSummary(panel, body.centre - Vec2(0, 0.3f));
  holder->deckFullViewButton =
      kit::AddButton<ClickToggleNavigation>(panel, "Details",
                                            {.at = {0, 0.48f - size.y / 2},
                                             .size = {3.4f, 0.72f},
                                             .term = "MenuDeck/HUD/Details",
                                             .icon = Icon::List,
                                             .onClick = {holder, "ClickDeckInfo"}});
  holder->cardToDisplay = BuildCardPreview(root, 2.7f);
  return holder;
}

}  // namespace

// Creates the manager first, as the steps after it store their nodes in it. OnStarted follows
// these pointers without checking them, so all must be set before it runs.
void BuildClosedDeckScene(Node* root) {
  auto* manager = root->AddChild("ClosedDeckManager")->Add<ClosedDeckManager>();
  manager->bgAudio = manager->node->Add<AudioSource>(AudioSource::Kind::Music);
  // The scene's fade doubles as the manager's shade: ChangeScene darkens it and takes its timing
  // from it.
  manager->masterShade = kit::AddSceneFurniture(root, {.backdrop = "landscape/red_rocks"}).fade;

  Node* header = kit::AddHeader(
      root, {.title = "Event_Description/ClosedDeck/Title", .onBack = {manager, "ClickBack"}});
  manager->gemCounter = BuildGemCounter(header, "Gems", {7.5f, 0.03f});
  manager->gemCounter->SetLayer(kAboveShadeLayer);

  Node* strip =
      kit::AddPanel(root, "Strip",
                    {.at = OnStrip(0), .size = {kTableWidth - 0.09f, 1}, .kind = PanelKind::Plate});
  manager->chooseDeckInstructions =
      kit::AddLabel(strip, "Instructions", {.size = {6.7f, 0}, .role = Role::Heading});

  AddChoice(root, manager);
  AddReview(root, manager);
  manager->listHolder = AddDeckList(root);
  manager->tutorialPointer = BuildTutorialPointer(root);
  // Built without a message, since the text holds the price and ClickRefresh writes it when the
  // popup opens.
  manager->confirmRefreshDecksPopup = kit::AddQuestionPopup(root, "RefreshPopup");
}

}  // namespace sb
