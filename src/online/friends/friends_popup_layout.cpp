/*
 * Builds the friends popup and the rows of its lists. BuildFriendsPopup lays three pages over one
 * another, one for each tab, and stores in the popup's fields the widgets that are filled or
 * switched later. The row builders make the frame of a single row, whose texts and callbacks are
 * set afterwards through FriendUIElement. Clicks are bound by handler name, so the strings here
 * must match the methods in the GetHandlers lists. Positions count from the middle of the parent.
 */
#include "menu/game_menu_manager.h"
#include "menu/kit/kit.h"
#include "online/friends/friend_ui_element.h"
#include "online/friends/friends_popup.h"

namespace sb {
namespace {

// Every tab's page fills this, and has its origin in the middle.
constexpr Vec2 kPageAt{0, -0.75f};
// A page reaches from -3.75 to 2.25 in the popup, just below the tabs, whose lower edge is at
// 2.51.
constexpr Vec2 kPageSize{13, 6};
// The profile and the referrals have a narrow column and a wide one.
constexpr float kLeftX = -4.2f, kLeftWidth = 4.6f;
// Together the columns fill the page's width of 13: the left one spans -6.5 to -1.9 and the right
// one -1.6 to 6.5, with 0.3 between them.
constexpr float kRightX = 2.45f, kRightWidth = 8.1f;

// Each row is 0.6 narrower than its list, which is 13 wide for friends and 8.1 for gifts.
constexpr Vec2 kFriendRow{12.4f, 1};
constexpr Vec2 kGiftRow{7.5f, 1};
constexpr Vec2 kRowGap{0, 0.1f};

std::string Term(const std::string& name) { return "MainMenu/Friends/" + name; }

// Makes what all rows have: plate, icon and name. Offsets count from the left edge, so they hold
// for both widths. In a friend's row that edge is at -6.2, and a name 4.6 wide runs from -5.05 to
// -0.45.
FriendUIElement* AddRow(Node* list, std::string name, Vec2 size, kit::Image icon, float nameWidth) {
  Sprite* plate = kit::AddPanel(list, std::move(name), {.size = size, .kind = PanelKind::Plate});
  auto* row = plate->Add<FriendUIElement>();
  const float left = -size.x / 2;
  kit::AddPicture(plate, "Icon", {.at = {left + 0.6f, 0}, .size = Vec2(0.62f), .picture = icon});
  row->userLabel = kit::AddLabel(
      plate, "Name",
      {.at = {left + 1.15f, 0}, .size = {nameWidth, 0}, .role = Role::Label, .align = Align::Left});
  return row;
}

// The name serves twice, for the node and for the label's term, so "Accept" shows
// MainMenu/Friends/Accept. The button is kept in the row because SetFriendStatus changes its
// state.
void AddActionButton(FriendUIElement* row, const std::string& name, float x) {
  row->actionButton =
      kit::AddButton<ClickButtonNavigationSwitchable>(row->node, name,
                                                      {.at = {x, 0},
                                                       .size = {2.4f, 0.74f},
                                                       .term = Term(name),
                                                       .kind = ButtonKind::Primary,
                                                       .onClick = {row, "OnClick"}});
}

void AddDeleteButton(FriendUIElement* row, const char* name, Icon icon, ButtonKind kind) {
  kit::AddButton(row->node, name,
                 {.at = {5.6f, 0},
                  .size = Vec2(0.76f),
                  .icon = icon,
                  .kind = kind,
                  .onClick = {row, "OnClickDelete"}});
}

// Each page gets its own notice, returned so that the popup can show or hide it. The nodes have
// the same name and differ in their text.
Node* AddRegisterNotice(Node* page, const char* text) {
  Sprite* sheet =
      kit::AddPanel(page, "MustRegister", {.size = {9, 3.8f}, .kind = PanelKind::Parchment});
  kit::AddPicture(sheet, "Lock", {.at = {0, 0.95f}, .size = Vec2(1.1f), .picture = Icon::Lock});
  kit::AddLabel(sheet, "Text",
                {.at = {0, -0.65f},
                 .size = {8, 1.8f},
                 .term = Term(text),
                 .role = Role::Ink,
                 .fontSize = 0.42f});
  return sheet;
}

void AddRankCard(Node* page, FriendsPopup* popup) {
  Sprite* card = kit::AddPanel(
      page, "Rank",
      {.at = {kLeftX, 0}, .size = {kLeftWidth, kPageSize.y}, .kind = PanelKind::Inset});
  popup->playerNameText = kit::AddLabel(
      card, "Name", {.at = {0, 2.4f}, .size = {4.1f, 0}, .role = Role::Title, .fontSize = 0.56f});
  kit::AddHalo(card, "Halo", {.at = {0, 0.55f}, .size = 3.8f, .rays = true});
  popup->rankIcon = kit::AddPicture(card, "Emblem", {.at = {0, 0.55f}, .size = Vec2(2.6f)});
  popup->leagueText =
      kit::AddLabel(card, "League", {.at = {0, -1.3f}, .size = {4.1f, 0}, .role = Role::Heading});
  popup->currentRatingText = kit::AddCounter(
      card, "Rating", {.at = {0, -2.2f}, .size = {2.7f, 0.76f}, .icon = Icon::Trophy});
}

// A plate with an icon, a heading and room for lines below that.
Sprite* AddRecord(Node* page, const char* name, Vec2 at, float height, Icon icon) {
  Sprite* plate = kit::AddPanel(
      page, name, {.at = at, .size = {kRightWidth, height}, .kind = PanelKind::Plate});
  kit::AddPicture(
      plate, "Icon",
      {.at = {-3.15f, 0}, .size = Vec2(std::min(height - 0.3f, 1.1f)), .picture = icon});
  return plate;
}

// For these left-aligned lines the position is where the text begins, not its middle.
Text* AddLine(Node* record, const char* name, Vec2 at, float width, Role role = Role::Label) {
  return kit::AddLabel(record, name,
                       {.at = at, .size = {width, 0}, .role = role, .align = Align::Left});
}

void AddProfile(Node* page, FriendsPopup* popup) {
  // Lines start to the right of the icon, which ends at -2.6, and at a width of 5.9 they end at
  // 3.7, inside the plate's edge at 4.05.
  constexpr float kX = -2.2f;
  AddRankCard(page, popup);

  // From top to bottom the right column holds this season from 3 to 0.7, the best season from 0.5
  // to -1.8, and the bottom row from about -2.05 to -3. A change in one height means moving the
  // others.
  Sprite* season = AddRecord(page, "ThisSeason", {kRightX, 1.85f}, 2.3f, Icon::Swords);
  popup->currentSeasonText = AddLine(season, "Season", {kX, 0.65f}, 5.9f, Role::Heading);
  popup->maxRatingText = AddLine(season, "MaxRating", {kX, 0}, 5.9f);
  popup->rankedMatchesWonText = AddLine(season, "Wins", {kX, -0.6f}, 5.9f);

  Sprite* best = AddRecord(page, "BestSeason", {kRightX, -0.65f}, 2.3f, Icon::Crown);
  // This heading never changes, so it gets its term here and needs no field in the popup.
  // UpdateProfile fills the other lines.
  AddLine(best, "Heading", {kX, 0.65f}, 5.9f, Role::Heading)->SetTerm(Term("Profile/BestSeason"));
  popup->bestSeasonNumberText = AddLine(best, "Season", {kX, 0}, 5.9f);
  popup->bestSeasonRatingText = AddLine(best, "Rating", {kX, -0.6f}, 3.2f);
  // Shares a line with the rating, which ends at 1. UpdateProfile can hide the position without
  // moving anything else.
  popup->bestSeasonPositionText = AddLine(best, "Position", {1.25f, -0.6f}, 2.5f);

  popup->legendPointsGroup =
      kit::AddPanel(page, "LegendPoints",
                    {.at = {0.85f, -2.52f}, .size = {4.9f, 0.95f}, .kind = PanelKind::Plate});
  kit::AddPicture(popup->legendPointsGroup, "Icon",
                  {.at = {-1.95f, 0}, .size = Vec2(0.6f), .picture = Icon::Star});
  AddLine(popup->legendPointsGroup, "Label", {-1.5f, 0}, 2.7f, Role::Body)
      ->SetTerm(Term("Profile/LegendPoints"));
  popup->legendPointsText = kit::AddLabel(
      popup->legendPointsGroup, "Points",
      {.at = {2.2f, 0}, .size = {0.9f, 0}, .role = Role::Number, .align = Align::Right});
  // A child of the page, so it stays when the legend points beside it are hidden.
  kit::AddButton(page, "ShareProfile",
                 {.at = {5, -2.52f},
                  .term = Term("Share"),
                  .icon = Icon::Share,
                  .onClick = {popup, "ShareProfile"}});
}

void AddFriends(Node* page, FriendsPopup* popup) {
  popup->friendMustRegisterGroup = AddRegisterNotice(page, "MustRegister");
  // Everything but the notice goes into this group, so the popup can swap the two as a whole.
  Node* group = popup->friendInviteGroup = kit::AddGroup(page, "Invitation");
  // Enter in the field and the button beside it lead to the same handler. The two fill the page's
  // width, with the field ending at 3.1 and the button starting at 3.3.
  popup->friendInputField = kit::AddTextField(group, "FriendName",
                                              {.at = {-1.7f, 2.58f},
                                               .size = {9.6f, 0.8f},
                                               .placeholder = Term("NameOrEmail"),
                                               .icon = Icon::Search,
                                               .onSubmit = {popup, "InviteFriend"}});
  kit::AddButton(group, "Invite",
                 {.at = {4.9f, 2.58f},
                  .size = {3.2f, 0.84f},
                  .term = Term("Invite"),
                  .icon = Icon::Plus,
                  .onClick = {popup, "InviteFriend"}});
  // The list reaches from 1.96 down to the page's lower edge at -3, enough for about four and a
  // half rows of 1.1.
  popup->friendElementContainer =
      kit::AddList(group, "FriendList", {.at = {0, -0.52f}, .size = {kPageSize.x, 4.96f}});
  popup->friendCell = kFriendRow + kRowGap;

  // Lies over the middle of the list, and belongs to the same group, so it disappears along with
  // it.
  Node* hint = popup->noFriendsHint = kit::AddGroup(group, "NoFriends", {0, -0.52f});
  kit::AddPicture(hint, "Icon", {.at = {0, 0.8f}, .size = Vec2(1.4f), .picture = Icon::Friends});
  kit::AddLabel(
      hint, "Text",
      {.at = {0, -0.7f}, .size = {8, 1.3f}, .term = Term("NoFriends"), .fontSize = 0.38f});
  // Hidden at first, so that a list not yet filled doesn't claim that the player has no friends.
  hint->SetActive(false);
}

void AddReferrals(Node* page, FriendsPopup* popup) {
  popup->referralMustRegisterGroup = AddRegisterNotice(page, "ReferralsMustRegister");

  Node* sheet = popup->shareLinkGroup = kit::AddPanel(
      page, "Recruit",
      {.at = {kLeftX, 0}, .size = {kLeftWidth, kPageSize.y}, .kind = PanelKind::Parchment});
  kit::AddLabel(
      sheet, "Heading",
      {.at = {0, 2.35f}, .size = {4, 0}, .term = Term("Recruit"), .role = Role::InkHeading});
  kit::AddPicture(sheet, "Gift", {.at = {0, 1.1f}, .size = Vec2(1.5f), .picture = Icon::Gift});
  kit::AddLabel(
      sheet, "Text",
      {.at = {0, -0.7f}, .size = {3.9f, 1.8f}, .term = Term("RecruitText"), .role = Role::Ink});
  kit::AddButton(sheet, "ShareLink",
                 {.at = {0, -2.2f},
                  .size = {3.6f, 0.9f},
                  .term = Term("Share"),
                  .icon = Icon::Share,
                  .onClick = {popup, "ShareURL"}});

  // Takes the same place as the gifts below. Neither is hidden here, so the choice between them is
  // left to the popup.
  Node* send = popup->sendReferralPanel = kit::AddPanel(
      page, "SendReferral",
      {.at = {kRightX, 0}, .size = {kRightWidth, kPageSize.y}, .kind = PanelKind::Inset});
  kit::AddLabel(
      send, "Heading",
      {.at = {0, 2.35f}, .size = {7.2f, 0}, .term = Term("WhoReferred"), .role = Role::Heading});
  popup->sendReferralInputField = kit::AddTextField(send, "ReferrerName",
                                                    {.at = {0, -0.9f},
                                                     .size = {6.8f, 0.8f},
                                                     .placeholder = Term("NameOrEmail"),
                                                     .icon = Icon::Person,
                                                     .onSubmit = {popup, "SendReferralRequest"}});
  kit::AddButton(send, "Send",
                 {.at = {0, -2.2f},
                  .term = Term("Send"),
                  .kind = ButtonKind::Primary,
                  .onClick = {popup, "SendReferralRequest"}});

  // A plain group without a plate of its own, since each gift row brings one.
  Node* collect = popup->collectReferralPanel = kit::AddGroup(page, "CollectGifts", {kRightX, 0});
  kit::AddLabel(
      collect, "Heading",
      {.at = {0, 2.62f}, .size = {7.2f, 0}, .term = Term("Gifts"), .role = Role::Heading});
  popup->referralElementContainer =
      kit::AddList(collect, "GiftList", {.at = {0, -0.42f}, .size = {kRightWidth, 5.16f}});
  popup->giftCell = kGiftRow + kRowGap;

  // Fits between the heading and the input field of sendReferralPanel, from 1.7 to -0.3, but hangs
  // on the page and has to be switched separately.
  popup->sendReferralDescription = kit::AddLabel(
      page, "Description",
      {.at = {kRightX, 0.7f}, .size = {6.8f, 2}, .term = Term("ReferralsText"), .fontSize = 0.38f});
}

}  // namespace

// From left to right: icon, name up to -0.45, dot, status from 0.45 to 2.45, the challenge button
// from 2.6 to 5, and the delete button. There is little room to spare, so widening one means
// moving the rest.
FriendUIElement* BuildFriendRow(Node* list) {
  BuildScope scope;
  FriendUIElement* row = AddRow(list, "Friend", kFriendRow, Icon::Person, 4.6f);
  // The disc gets its colour from SetFriendStatus.
  row->onlineImage = kit::AddPicture(row->node, "Dot",
                                     {.at = {0.1f, 0}, .size = Vec2(0.3f), .picture = "ui/disc"});
  row->statusLabel =
      kit::AddLabel(row->node, "Status", {.at = {0.45f, 0}, .size = {2, 0}, .align = Align::Left});
  AddActionButton(row, "Challenge", 3.8f);
  AddDeleteButton(row, "Remove", Icon::Trash, ButtonKind::Round);
  return row;
}

// Has no dot and no status label, so SetFriendStatus must not be called on such a row. Its two
// buttons use the same callbacks as a friend's row, here to accept or decline.
FriendUIElement* BuildFriendRequestRow(Node* list) {
  BuildScope scope;
  FriendUIElement* row = AddRow(list, "Request", kFriendRow, Icon::Mail, 4.6f);
  kit::AddLabel(row->node, "Asks",
                {.at = {-0.05f, 0},
                 .size = {2.5f, 0},
                 .term = Term("Asks"),
                 .align = Align::Left,
                 .tint = theme::kGold});
  AddActionButton(row, "Accept", 3.8f);
  AddDeleteButton(row, "Decline", Icon::Close, ButtonKind::RoundDanger);
  return row;
}

// Has no delete button, so Initialize may get an empty delete callback. The name is kept to 2.9,
// ending at 0.3, to leave room for the number of packs.
FriendUIElement* BuildReferralGiftRow(Node* list) {
  BuildScope scope;
  FriendUIElement* row = AddRow(list, "Gift", kGiftRow, Icon::Gift, 2.9f);
  row->referralPacksLabel = kit::AddLabel(
      row->node, "Packs", {.at = {0.75f, 0}, .role = Role::Number, .tint = theme::kGood});
  AddActionButton(row, "Collect", 2.4f);
  return row;
}

FriendsPopup* BuildFriendsPopup(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  auto* popup = kit::AddPopup<FriendsPopup>(parent, "FriendsPopup",
                                            {.at = {0, -0.3f},
                                             .size = {14, 8.4f},
                                             .title = "MainMenu/Buttons/Friends",
                                             .onClose = {menu, "ClickCloseFriendsPopup"}});
  popup->manager = menu;

  auto* tabs = popup->node->Add<ToggleGroup>();
  // One name gives the node, the label and the handler: "Friends" makes FriendsTab,
  // MainMenu/Friends/Tabs/Friends and DisplayFriends. A new tab therefore needs a Display method,
  // listed in GetHandlers.
  const auto addTab = [&](int index, const std::string& name, Icon icon) {
    return kit::AddToggle(popup->node, name + "Tab",
                          {.at = {kit::Spread(index, 3, 3.9f), 2.92f},
                           .size = {3.7f, 0.82f},
                           .term = Term("Tabs/" + name),
                           .icon = icon,
                           .kind = ButtonKind::Tab,
                           .on = index == 0,
                           .group = tabs,
                           .onChanged = {popup, "Display" + name}})
        ->node;
  };
  // Near the upper right corner of a tab, which lies at 1.85, 0.41 from its middle.
  constexpr Vec2 kBadgeAt{1.65f, 0.3f};
  addTab(0, "Profile", Icon::Person);
  popup->newRequestAlert = kit::AddBadge(addTab(1, "Friends", Icon::Friends), "Count", kBadgeAt);
  popup->newGiftsAlert = kit::AddBadge(addTab(2, "Referrals", Icon::Gift), "Count", kBadgeAt);

  // The assignment is done before the call begins, so the popup's field is already set while the
  // page is being filled.
  AddProfile(popup->profileGroup = kit::AddGroup(popup->node, "ProfilePage", kPageAt), popup);
  AddFriends(popup->friendsPanel = kit::AddGroup(popup->node, "FriendsPage", kPageAt), popup);
  AddReferrals(popup->referralsPanel = kit::AddGroup(popup->node, "ReferralsPage", kPageAt), popup);
  // All pages lie in the same place. Only the profile starts visible, which has to agree with the
  // tab that starts switched on, the one with index 0.
  popup->friendsPanel->SetActive(false);
  popup->referralsPanel->SetActive(false);
  return popup;
}

}  // namespace sb
