/*
 * Builds the node tree of the achievements popup and of its rows, and hands the popup and row
 * components the pointers they work with. The popup gets three tabs in one toggle group, a page
 * for each, a game service button and a spinner. Rows are not built here with the popup but one at
 * a time through BuildAchievementRow, which the popup calls when it opens. Clicks and toggles are
 * bound by handler name, so those strings have to match the names that the receiving components
 * register.
 */
#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "meta/achievements/achievement_ui_element.h"
#include "meta/achievements/achievements_popup.h"
#include "meta/leaderboards/leaderboard_list.h"

namespace sb {
namespace {

// Positions are measured from the panel's centre. The page reaches from -0.7 - 2.95 = -3.65 up to
// -0.7 + 2.95 = 2.25, and the tabs, 0.8 high around 2.8, begin at 2.4, which leaves a gap of 0.15.
// Changing one of these values means checking the others.
constexpr Vec2 kPageCentre{0, -0.7f};
constexpr Vec2 kPageSize{13, 5.9f};
constexpr float kTabsY = 2.8f;

// The switch has no default. ArenaWins breaks out of it to the trophy, and so would a number
// outside the enumerators.
Icon IconOf(AvailableAchievements achievement) {
  switch (achievement) {
    using enum AvailableAchievements;
    case Campaign: return Icon::Map;
    case Register: return Icon::Flag;
    case CollectCards: return Icon::Cards;
    case PlayRank: return Icon::Swords;
    case WinRank: return Icon::Crown;
    case ArenaRuns: return Icon::Shield;
    case ArenaWins: break;
  }
  return Icon::Trophy;
}

void AddRankMarks(Node* root, AchievementUIElement* row) {
  for (int step = 0; step < Achievements::kSteps; ++step) {
    kit::PictureOptions star{.at = {0.68f + kit::Spread(step, Achievements::kSteps, 0.54f), 0},
                             .size = {0.54f, 0.54f},
                             .picture = Icon::Star};
    // The bright star is the mark that the row keeps, under the names "Rank1", "Rank2" and so on.
    // The same options are then darkened for the socket, so the two coincide, and a hidden star
    // leaves its dark socket in view.
    row->rankMarks[step] = kit::AddPicture(root, fmt::format("Rank{}", step + 1), star);
    star.tint = Color::Hex(0x4a3c30);
    kit::AddPicture(root, "Socket", star);
    // The socket is added after the star, so the star needs the higher order to be drawn over it.
    row->rankMarks[step]->SetOrder(1);
  }
}

void AddTabs(AchievementsPopup* popup) {
  Node* tabs = kit::AddGroup(popup->node, "Tabs", {0, kTabsY});
  auto* group = tabs->Add<ToggleGroup>();
  // The name serves twice: "Deeds" names the node and also ends the term
  // "Achievements/Tabs/Deeds". Renaming a tab therefore needs a matching term.
  const auto addTab = [&](int index, const std::string& name, const char* handler) {
    return kit::AddToggle(tabs, name,
                          {.at = {kit::Spread(index, 3, 3.7f), 0},
                           .size = {3.55f, 0.8f},
                           .term = "Achievements/Tabs/" + name,
                           .kind = ButtonKind::Tab,
                           .on = index == 0,
                           .group = group,
                           .onChanged = {popup, handler}});
  };
  // This toggle alone is kept, because GoToAchievementsTab switches it on from code.
  popup->achievementsToggle = addTab(0, "Deeds", "ToogleAchievementsTab");
  addTab(1, "ThisSeason", "ToogleLeaderboardsTab");
  addTab(2, "LastSeason", "TooglePreviousLeaderboardsTab");
}

LeaderboardList* AddSeasonPage(Node* panel, std::string name) {
  LeaderboardList* list = BuildLeaderboardList(panel, std::move(name), {kPageCentre, kPageSize});
  // Starts hidden to agree with the first tab, the one that is built switched on.
  list->SetActive(false);
  return list;
}

}  // namespace

// What depends on the achievement alone, the node's name and the icon, is settled here for good.
// The name, description and prize are left blank for the row's Initialize, which runs right after
// the row is fetched and again whenever its progress changes.
AchievementUIElement* BuildAchievementRow(Node* parent, AvailableAchievements achievement,
                                          GameMenuManager* menu) {
  BuildScope scope;
  Node* root = kit::AddGroup(parent, EnumName(achievement));
  auto* row = root->Add<AchievementUIElement>();
  row->manager = menu;
  // The plate is 0.09 lower than the step between rows, so a thin strip stays free between
  // neighbours.
  kit::AddPanel(root, "Plate",
                {.size = kAchievementRowStep - Vec2(0, 0.09f), .kind = PanelKind::Plate});
  kit::AddHalo(root, "Halo", {.at = {-5.55f, 0}, .size = 1.3f});
  kit::AddPicture(root, "Icon",
                  {.at = {-5.55f, 0}, .size = {0.9f, 0.9f}, .picture = IconOf(achievement)});
  row->nameLabel = kit::AddLabel(root, "Name",
                                 {.at = {-4.85f, 0.25f},
                                  .size = {4.6f, 0},
                                  .role = Role::Heading,
                                  .fontSize = 0.4f,
                                  .align = Align::Left});
  row->descriptionLabel = kit::AddLabel(
      root, "Description",
      {.at = {-4.85f, -0.25f}, .size = {4.6f, 0}, .fontSize = 0.3f, .align = Align::Left});
  AddRankMarks(root, row);
  row->prizeLabel =
      kit::AddCounter(root, "Prize", {.at = {2.65f, 0}, .size = {1.6f, 0.6f}, .icon = Icon::Gem});

  // The progress bar and both buttons share this centre and would overlap, so the row has to
  // choose which of them is active.
  const Vec2 at{4.85f, 0};
  const Vec2 size{2.3f, 0.8f};
  row->progressBar = kit::AddProgressBar(root, "Progress", {.at = at, .size = {size.x, 0.5f}});
  row->claimButton = kit::AddButton(root, "Claim",
                                    {.at = at,
                                     .size = size,
                                     .term = "Achievements/Claim",
                                     .kind = ButtonKind::Primary,
                                     .onClick = {row, "ClickClaim"}})
                         ->node;
  row->goNowButton =
      kit::AddButton(
          root, "Go",
          {.at = at, .size = size, .term = "Achievements/GoNow", .onClick = {row, "ClickGoTo"}})
          ->node;
  return row;
}

AchievementsPopup* BuildAchievementsPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* popup =
      kit::AddPopup<AchievementsPopup>(parent, "AchievementsPopup",
                                       {.at = {0, -0.5f},
                                        .size = {14, 8.2f},
                                        .title = "MainMenu/Buttons/Achievements",
                                        .onClose = {menu, "ClickCloseAchievementsPopup"}});
  Node* panel = popup->node;
  popup->manager = menu;
  AddTabs(popup);
  // The group already stands at the page's centre, so the list inside needs no position of its
  // own. The season pages have no such group and are given the centre directly.
  popup->achievementsGroup = kit::AddGroup(panel, "DeedsPage", kPageCentre);
  popup->achievementsContainer =
      kit::AddList(popup->achievementsGroup, "List", {.size = kPageSize});
  popup->leaderboardContainer = AddSeasonPage(panel, "ThisSeasonPage");
  popup->previousLeaderboardContainer = AddSeasonPage(panel, "LastSeasonPage");

  popup->gameServiceButton = kit::AddButton(panel, "GameService",
                                            {.at = {6.05f, kTabsY},
                                             .size = {0.8f, 0.8f},
                                             .icon = Icon::Trophy,
                                             .kind = ButtonKind::Round,
                                             .onClick = {menu, "ClickGameServiceAchievements"}})
                                 ->node;
  // Hidden until OnOpened finds the player signed in to the game service.
  popup->gameServiceButton->SetActive(false);
  popup->spinner = kit::AddSpinner(panel, "Spinner", kPageCentre);
  popup->spinner->SetActive(false);
  return popup;
}

}  // namespace sb
