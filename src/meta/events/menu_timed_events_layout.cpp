/*
 * Builds the events popup as a tree of nodes and stores the parts in the popup's fields, through
 * which its other methods show, fill and hide them. Alternatives are stacked in one place: enemy,
 * chest and tournament figures in the scenery, Play and Start beneath it. What belongs together is
 * nested, so switching off a parent takes its children along. Clicks are bound by method name, to
 * the popup or to the menu manager.
 */
#include "cards/faces/basic_card_script.h"
#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "meta/events/event_sprites.h"
#include "meta/events/menu_timed_events.h"
#include "meta/events/stage_tracker.h"
#include "meta/events/start_dungeon_button.h"
#include "meta/leaderboards/leaderboards_popup.h"
#include "meta/mines/basic_mine_display.h"

namespace sb {
namespace {

// The track, the texts and the sheet take their widths from this, mostly less a margin: the track
// spans 5.6 - 0.8 = 4.8.
constexpr float kPanelWidth = 5.6f;
// Shared by Play and Start, so the two overlap unless just one of them is active.
constexpr Vec2 kButtonPlace{0, -3.4f};
constexpr Vec2 kButtonSize{3.2f, 1};
constexpr int kStageSlots = 7;
constexpr int kRevealOrder = 3000;  // Over the popup's close button.

StageTracker* AddStageTrack(Node* panel, Vec2 at) {
  auto* track = kit::AddGroup(panel, "StageTrack", at)->Add<StageTracker>();
  track->totalOffset = kPanelWidth - 0.8f;
  kit::AddPanel(track->node, "Rail", {.size = {kPanelWidth, 0.34f}, .kind = PanelKind::Plate});
  // The slots all start at the left end, x = -2.4. StageTracker takes the first one's place as its
  // origin and spreads them when it draws: with seven stages they stand 0.8 apart.
  for (int i = 0; i < kStageSlots; ++i) {
    Sprite* kind = kit::AddPicture(track->node, "Stage",
                                   {.at = {-track->totalOffset / 2, 0}, .size = Vec2(0.64f)});
    track->stageSlots.push_back({kind, kit::AddPicture(kind, "Status", {.size = Vec2(0.9f)})});
  }
  return track;
}

StartDungeonButton* AddPriceButton(Node* parent, std::string name, kit::ButtonOptions options) {
  options.icon = Icon::Play;
  auto* button = kit::AddButton<StartDungeonButton>(parent, std::move(name), options);
  // Both rows are measured from the button's height: a height of 1 gives 0.19, so the caption sits
  // 0.19 above the middle in size 0.38, and the price 0.19 below it. SetPriceText remembers this
  // caption height and returns to it whenever there is a price.
  const float line = 0.19f * options.size.y;
  button->startText = kit::AddLabel(button->node, "Caption",
                                    {.at = {0, line},
                                     .size = {options.size.x - 0.4f, 0},
                                     .role = Role::Label,
                                     .fontSize = 2 * line});
  button->gemIcon =
      kit::AddPicture(button->node, "Gem",
                      {.at = {-0.32f, -line}, .size = Vec2(2.2f * line), .picture = Icon::Gem});
  // Left-aligned from just beside the gem, so a longer price grows away from it.
  button->priceText = kit::AddLabel(
      button->node, "Price",
      {.at = {-0.08f, -line}, .role = Role::Number, .fontSize = 1.7f * line, .align = Align::Left});
  return button;
}

// Enemy and chest share the middle of the window. Their pictures are left unset here, as they
// depend on the stage shown.
void AddStageView(Node* window, MenuTimedEvents* popup) {
  popup->enemyBgNormalSprite = Picture("events/stage_frame");
  popup->enemyBgBossSprite = Picture("events/stage_frame_boss");
  popup->enemyBg = kit::AddPicture(window, "EnemyFrame", {.size = {4.4f, 2.8f}});
  popup->enemyImage = kit::AddPortrait(window, "Enemy", {.size = Vec2(2.3f), .round = true});
  popup->enemyBeaten =
      kit::AddPicture(window, "Beaten", {.size = Vec2(2.2f), .picture = "events/beaten"});

  popup->prizeCoffer = kit::AddPicture(window, "Chest", {.size = {3.2f, 2.8f}});
  popup->prizeCoffer->AddChild<Particles>("Glints", Effect("common/twinkle"));
  // Smaller than the chest's picture of 3.2 by 2.8, so a click on its outer edge does nothing. As
  // a child of the chest it goes away when ClearEventsMenu hides the chest.
  kit::AddHitArea(popup->prizeCoffer, "Lid", {.size = {2.6f, 2.2f}}, {popup, "ClickCoffer"});

  popup->attempsLeftGroup =
      kit::AddPicture(window, "Attempts",
                      {.at = {-2.25f, 0.95f}, .size = Vec2(0.8f), .picture = "events/attempts"});
  popup->attemptsLeftText = kit::AddLabel(
      popup->attempsLeftGroup, "Count", {.at = {0, 0.03f}, .role = Role::Number, .fontSize = 0.4f});
  popup->seeDeckButton = kit::AddButton(window, "SeeDeck",
                                        {.at = {2.22f, 0.93f},
                                         .size = Vec2(0.82f),
                                         .icon = Icon::Cards,
                                         .kind = ButtonKind::Round,
                                         .onClick = {popup->manager, "ClickReviewDeck"}})
                             ->node;
}

void AddTournamentPanel(Node* window, MenuTimedEvents* popup) {
  Node* panel = popup->tournamentPanel = kit::AddGroup(window, "Tournament");
  // Cells are 2.66 by 0.88 and plates 2.58 by 0.82, which leaves thin gaps. The shift of 0.49
  // lifts the grid to make room for the two buttons at -0.9.
  const auto addFigure = [panel](std::string name, int cell) {
    Sprite* plate = kit::AddPanel(panel, std::move(name),
                                  {.at = kit::GridCell(cell, 2, 2, {2.66f, 0.88f}) + Vec2(0, 0.49f),
                                   .size = {2.58f, 0.82f},
                                   .kind = PanelKind::Glass});
    return kit::AddLabel(plate, "Text", {.size = {2.4f, 0.76f}, .fontSize = 0.29f});
  };
  popup->tournamentCurrentScore = addFigure("Score", 0);
  popup->tournamentBestScore = addFigure("Best", 1);
  popup->tournamentTotalScore = addFigure("Victories", 2);
  popup->tournamentRankingScore = addFigure("Ranking", 3);

  constexpr Vec2 kSize{2.58f, 0.9f};
  // At half the column pitch of 2.66, the two buttons stand under the two columns of figures.
  kit::AddButton(panel, "Leaderboard",
                 {.at = {1.33f, -0.9f},
                  .size = kSize,
                  .term = "MainMenu/Tournaments/Leaderboard",
                  .fontSize = 0.34f,
                  .onClick = {popup, "ClickShowTournamentLeaderboard"}});
  // Runs the same method as the panel's Start button; the flag given to SetPriceText is what
  // changes the caption to re-entry.
  popup->gemRestartButton = AddPriceButton(
      panel, "Restart",
      {.at = {-1.33f, -0.9f}, .size = kSize, .onClick = {popup, "ClickStartEventWithGems"}});
}

void AddButtons(Node* panel, MenuTimedEvents* popup) {
  popup->playDungeonButton =
      kit::AddButton<ClickButtonNavigation>(panel, "Play",
                                            {.at = kButtonPlace,
                                             .size = kButtonSize,
                                             .term = "MainMenu/Events/Play",
                                             .kind = ButtonKind::Primary,
                                             .onClick = {popup, "ClickPlay"}});
  popup->gemStartButton = AddPriceButton(panel, "Start",
                                         {.at = kButtonPlace,
                                          .size = kButtonSize,
                                          .kind = ButtonKind::Primary,
                                          .onClick = {popup, "ClickStartEventWithGems"}});

  // The glow and the sign hang on the button, so hiding the button hides both.
  Node* start = popup->gemStartButton->node;
  popup->startEventLight = kit::AddPanel(
      start, "Beacon", {.size = kButtonSize, .kind = PanelKind::Glow, .tint = theme::kGold});
  popup->arenaPromoSign = kit::AddPicture(
      start, "FreeEntry",
      {.at = {1.5f, 0.3f}, .size = {1.9f, 0.56f}, .picture = "events/tag", .fit = Fit::Stretch});
  popup->arenaPromoSign->SetRotation(-8);
  kit::AddLabel(popup->arenaPromoSign, "Text",
                {.size = {1.65f, 0},
                 .term = "MainMenu/Events/FreeArena",
                 .role = Role::Label,
                 .fontSize = 0.32f});
}

void AddEventPanel(Node* parent, MenuTimedEvents* popup) {
  // Kept outside the event group, because RefreshEventsDisplayed shows either this text or that
  // group.
  popup->noMoreEventText = kit::AddLabel(parent, "NoEvents",
                                         {.size = {kPanelWidth - 0.6f, 2},
                                          .term = "MainMenu/Events/NoMoreEvents",
                                          .role = Role::Heading});
  Node* panel = popup->currentEventPanel = kit::AddGroup(parent, "Event");
  popup->dungeonTitleText = kit::AddLabel(
      panel, "Name",
      {.at = {0, 3.25f}, .size = {kPanelWidth - 0.3f, 0}, .role = Role::Title, .fontSize = 0.52f});
  // Same height as the track, so a line remains here while the track is hidden for an event that
  // is not active.
  kit::AddDivider(panel, {0, 2.5f}, kPanelWidth - 1);
  popup->stageTracker = AddStageTrack(panel, {0, 2.5f});

  Sprite* window = popup->scenery =
      kit::AddPortrait(panel, "Scenery", {.at = {0, 0.55f}, .size = {kPanelWidth, 3}});
  window->SetTint(Color::Hex(0xa8a8a8));
  AddStageView(window, popup);
  AddTournamentPanel(window, popup);

  // The panel is stacked tightly: scenery from 2.05 down to -0.95, sheet from -1.03 to -2.81,
  // buttons from -2.9 to -3.9. Making one part taller means moving its neighbours.
  Sprite* sheet = kit::AddPanel(
      panel, "Story",
      {.at = {0, -1.92f}, .size = {kPanelWidth, 1.78f}, .kind = PanelKind::Parchment});
  popup->dungeonDifficultyText = kit::AddLabel(sheet, "Subtitle",
                                               {.at = {0, 0.53f},
                                                .size = {kPanelWidth - 0.6f, 0},
                                                .role = Role::InkHeading,
                                                .fontSize = 0.38f});
  popup->dungeonDescText = kit::AddLabel(
      sheet, "Description",
      {.at = {0, -0.2f}, .size = {kPanelWidth - 0.5f, 0.98f}, .role = Role::Ink, .fontSize = 0.3f});
  AddButtons(panel, popup);
}

BasicMineDisplay* AddMineDisplay(Node* parent, Vec2 at) {
  auto* mine = kit::AddGroup(parent, "Mine", at)->Add<BasicMineDisplay>();
  mine->timeText = kit::AddCounter(mine->node, "Time",
                                   {.at = {-1.15f, 0}, .size = {2, 0.7f}, .icon = Icon::Clock});
  mine->awardText = kit::AddCounter(mine->node, "Award",
                                    {.at = {1.15f, 0}, .size = {2, 0.7f}, .icon = Icon::Gem});
  return mine;
}

void AddPrizeReveal(MenuTimedEvents* popup) {
  constexpr float kCardScale = 1.3f;
  constexpr Vec2 kPrizePlace{0, 0.35f};
  Node* shade = popup->prizeRevealShade = kit::AddPicture(popup->node, "RevealShade",
                                                          {.size = kit::kBeyondTheView,
                                                           .picture = Sprite::Solid(),
                                                           .fit = Fit::Stretch,
                                                           .tint = kBlack});
  // At a lower order the close button would stay above the shade and could be clicked in the
  // middle of a reveal.
  shade->SetOrder(kRevealOrder);
  // Covers the whole view, so a click anywhere counts; hanging on the shade, it works only while
  // the shade is active.
  kit::AddHitArea(shade, "Dismiss", {.size = kit::kBeyondTheView},
                  {popup, "ClickFinishCollectPrize"});

  Node* reveal = popup->prizeRevealGroup = kit::AddGroup(popup->node, "Reveal");
  reveal->SetOrder(kRevealOrder);
  kit::AddPicture(reveal, "Dusk", {.size = Vec2(17), .picture = "events/dusk"});
  kit::AddHalo(reveal, "Rays", {.at = kPrizePlace, .size = 9, .rays = true});
  // A square with the side of a card's height at scale 1.3, so pictures and cards stand equally
  // tall.
  popup->prizeImage =
      kit::AddPicture(reveal, "Prize", {.at = kPrizePlace, .size = Vec2(kCardSize.y * kCardScale)});
  // Same size as the scaled card, but 0.4 to the right and turned, so its edge shows beside the
  // card that shares the place.
  popup->multiIndividualCard = kit::AddPicture(
      reveal, "Copies", {.at = kPrizePlace + Vec2(0.4f, 0), .size = kCardSize * kCardScale});
  popup->multiIndividualCard->SetRotation(-7);
  popup->displayIndividualCard = AddCardFace(reveal, "Card");
  popup->displayIndividualCard->node->SetLocalPosition(kPrizePlace);
  popup->displayIndividualCard->node->SetScale(kCardScale);

  popup->prizeText = kit::AddLabel(reveal, "Quantity",
                                   {.at = {0, -2.7f}, .role = Role::Figure, .fontSize = 0.85f});
  // Only 0.2 above the quantity text, so showing both at once would overlap them.
  popup->mineDisplay = AddMineDisplay(reveal, {0, -2.5f});
  popup->randomCardInfoText = kit::AddLabel(reveal, "CardInfo",
                                            {.at = {0, 3.45f},
                                             .size = {9, 0},
                                             .term = "MainMenu/Events/RandomCardInfo",
                                             .role = Role::Label,
                                             .fontSize = 0.44f});
  kit::AddLabel(
      reveal, "Hint",
      {.at = {0, -3.55f}, .size = {6, 0}, .term = "Battle/Result/Continue", .role = Role::Label});
}

}  // namespace

MenuTimedEvents* BuildEventsPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* popup = kit::AddPopup<MenuTimedEvents>(parent, "EventsPopup",
                                               {.at = {0, -0.55f},
                                                .size = {16.6f, 8.6f},
                                                .title = "MainMenu/Buttons/Events",
                                                .onClose = {menu, "ClickCloseEventsPopup"}});
  // Has to come before the parts: AddStageView hands this pointer to the deck button as the target
  // of its click.
  popup->manager = menu;
  // OnEnabled and OnDisabled use the source without a null check, so it must exist before the
  // popup is first enabled.
  popup->musicSource = popup->node->AddChild("Music")->Add<AudioSource>();
  popup->startEventAnim = Effect("events/start");
  popup->openCofferAnim = Effect("events/open_chest");

  // The panel, 5.6 wide around 5.15, runs from 2.35 to 7.95 and so stays inside the popup's right
  // edge at 8.3; the map has the room to its left.
  AddEventMap(kit::AddGroup(popup->node, "Realms", {-2.9f, -0.15f}), popup);
  AddEventPanel(kit::AddGroup(popup->node, "Side", {5.15f, 0}), popup);
  AddPrizeReveal(popup);

  // The question, the confirmation and the leaderboard are children of parent, not of the popup,
  // so closing the popup does not hide them by itself.
  popup->confirmPopup = kit::AddQuestionPopup(parent, "EventQuestion");
  popup->purchaseConfirmationPopup = kit::AddConfirmationPopup(
      parent, "EntrancePaid", {.message = "MainMenu/Events/EntrancePaid"});
  popup->tournamentLeaderBoard =
      BuildLeaderboardsPopup(parent, {popup, "ClickCloseTournamentLeaderboard"});
  return popup;
}

}  // namespace sb
