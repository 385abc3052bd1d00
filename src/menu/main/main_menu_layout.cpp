// The warlord stands on the left, the ways to play hang on the right, and two bars hold the rest.
#include "menu/game_menu_manager.h"
#include "menu/kit/even_type.h"
#include "menu/kit/kit.h"
#include "menu/main/warlord_stand.h"
#include "menu/skin/menu_anims.h"
#include "menu/skin/menu_sprites.h"
#include "meta/ranks/level_bar.h"
#include "meta/ranks/rank_display.h"
#include "meta/shop/gem_counter.h"

namespace sb {
namespace {

using NavButton = ClickButtonNavigation;

// Builds the main menu's tree of nodes and hands the parts that change later to fields of
// GameMenuManager. BuildGameMenuScene creates the manager before the rest, because the functions
// that add the warlord, the tiles and the two bars write into its fields and name it as the target
// of clicks. AddArmyButton also gathers sprites and captions into the manager's lists, while round
// buttons join only navButtons. The bars keep fixed heights, whereas the play tiles and the
// warlord's stand depend on the height of the view.
constexpr float kBottomBarHeight = 1.45f;
constexpr float kTilesX = 4.75f;
// Around kTilesX this spans x from 1.15 to 8.35.
constexpr float kTilesWidth = 7.2f;
constexpr float kGap = 0.24f;
constexpr float kCaptionHeight = 0.95f;

// The button wears the army's colours, and is pressed down while a popup covers the menu.
NavButton* AddArmyButton(Node* parent, GameMenuManager* menu, const std::string& name,
                         kit::ButtonOptions options) {
  // The name serves as both node name and end of the translation key: "Ranked" looks up
  // "MainMenu/Buttons/Ranked". A renamed button needs a matching term.
  options.term = "MainMenu/Buttons/" + name;
  // Knight's faces are fitted whatever the player's army is, so showing another army means
  // changing the sprites gathered in the lists below.
  options.face = MenuSprites::Get().GetButtonSprite(CardArmy::Knight);
  options.pressedFace = MenuSprites::Get().GetButtonPressedSprite(CardArmy::Knight);
  auto* button = kit::AddButton<NavButton>(parent, name, options);
  menu->buttonSprites.push_back(button->buttonSprite);
  menu->buttonFlashSprites.push_back(button->pressedSprite);
  menu->buttonsText.push_back(button->buttonText);
  // The button goes to the end of the list, and AddPlayTiles counts on that when it takes the
  // ranked tile out again.
  menu->navButtons.push_back(button);
  return button;
}

// What sets one play tile apart from another. The strings are not owned; the callers pass
// literals, which outlive the tile.
struct Tile {
  Rect area;
  const char* landscape;
  const char* emblem;
  const char* handler;
};

// A large button with a painting above its caption.
NavButton* AddTile(Node* root, GameMenuManager* menu, const std::string& name, const Tile& tile) {
  const Vec2 size = tile.area.size;
  // Order -2 puts the shadow below the first session's lights, which have order -1.
  kit::AddPanel(root, "Shadow",
                {.at = tile.area.centre, .size = size, .kind = PanelKind::Glow, .tint = kBlack})
      ->SetOrder(-2);
  // The width picks the caption's size: the ranked tile, 7.2 wide, gets 0.62, and the half tiles,
  // 3.48 wide, get 0.5.
  NavButton* button = AddArmyButton(root, menu, name,
                                    {.at = tile.area.centre,
                                     .size = size,
                                     .fontSize = size.x > 5 ? 0.62f : 0.5f,
                                     .onClick = {menu, tile.handler}});
  // Drops the caption into the strip at the tile's foot. At a height of 3.2 the strip's middle
  // lies at -1.125, and the caption sits slightly above it, at -1.065.
  button->buttonText->SetLocalPosition({0, (kCaptionHeight - size.y) / 2 + 0.06f});

  // Leaves a margin of 0.18 at the top and sides, and the caption's strip below. A 7.2 by 3.2 tile
  // gets a window of 6.84 by 2.07.
  const Vec2 window = size - Vec2(0.36f, kCaptionHeight + 0.18f);
  // The painting shares the caption's parent, so whatever moves that parent moves both. Its offset
  // of 0.385 sets the window's lower edge exactly on the top of the caption's strip.
  Node* painting =
      kit::AddGroup(button->buttonText->Parent(), "Painting", {0, kCaptionHeight / 2 - 0.09f});
  kit::AddPicture(painting, "Landscape",
                  {.size = window, .picture = tile.landscape, .fit = Fit::Cover});
  kit::AddPicture(painting, "Vignette",
                  {.size = window, .picture = "ui/vignette", .fit = Fit::Stretch});
  // The emblem is a square as high as the window, but never over 2.6, so it stops growing on tall
  // views.
  kit::AddPicture(painting, "Emblem",
                  {.size = Vec2(std::min(window.y, 2.6f)), .picture = tile.emblem});
  kit::AddPanel(painting, "Frame", {.size = window + 0.08f, .kind = PanelKind::Frame});
  return button;
}

Node* AddLock(NavButton* tile) {
  Node* lock = kit::AddPicture(tile->node, "Lock",
                               {.at = {0, 0.4f}, .size = {1.4f, 1.4f}, .picture = Icon::Lock});
  // The lock starts hidden; the caller keeps the node so that it can be shown later.
  lock->SetActive(false);
  return lock;
}

Sprite* AddInvitingLight(Node* parent, Rect area) {
  // The light reaches 0.07 beyond the tile on each side, so a rim of it shows around the edge.
  Sprite* light = kit::AddPicture(
      parent, "Light", {.at = area.centre, .size = area.size + 0.14f, .fit = Fit::Stretch});
  light->SetBorder(Vec2(0.22f));
  kit::AddPanel(light, "Glow", {.size = area.size, .kind = PanelKind::Glow, .tint = theme::kGold});
  return light;
}

void AddPlayTiles(Node* root, GameMenuManager* menu) {
  // They grow with a taller view.
  const float height = 3.2f + (kit::View().size.y - 10) * 0.3f;
  // Both rows lie this far from the centre, which leaves kGap between them. In a view 10 high,
  // tiles are 3.2 high and y is 1.72; each further unit of view adds 0.3 to a tile.
  const float y = (height + kGap) / 2;
  const float half = (kTilesWidth - kGap) / 2;
  const Vec2 centre{kTilesX, 0.17f};
  const Rect ranked{centre + Vec2(0, y), {kTilesWidth, height}};
  // The half tiles stand 1.86 to either side of the centre, at x 2.89 and 6.61, so together with
  // their gap they fill the ranked tile's width.
  const Rect practice{centre + Vec2(-(half + kGap) / 2, -y), {half, height}};
  const Rect events{centre + Vec2((half + kGap) / 2, -y), {half, height}};

  NavButton* tile =
      AddTile(root, menu, "Ranked",
              {ranked, "landscape/battlefield", "emblem/crossed_swords", "ClickPlayRanked"});
  // The ranked tile belongs to onlinePlayButtons instead. This has to follow its AddTile directly,
  // because it removes whichever button was added last.
  menu->navButtons.pop_back();
  menu->onlinePlayButtons.push_back(tile);
  menu->rankedButtonText = tile->buttonText;
  menu->blockRanked = AddLock(tile);

  tile = AddTile(root, menu, "Practice",
                 {practice, "landscape/hill_castle", "emblem/target", "ClickPlayPractice"});
  menu->practiceButtonText = tile->buttonText;
  menu->blockPractice = AddLock(tile);

  tile = AddTile(root, menu, "Events",
                 {events, "landscape/dragon_peak", "emblem/scroll", "ClickDungeons"});
  menu->unseenEventCounter = kit::AddBadge(tile->node, "Unseen", events.size / 2.0f - 0.12f);
  menu->unseenEventCounter->node->SetOrder(1);

  // The lights sit between the tiles and their shadows and stay off until ShowFirstSessionAnim
  // switches them on. They mark ranked play and events, not practice.
  Node* lights = root->AddChild("FirstSessionAnim");
  lights->SetActive(false);
  lights->SetOrder(-1);
  menu->firstSessionAnim = lights->Add<FirstSessionAnim>();
  menu->firstSessionAnim->buttonLight1 = AddInvitingLight(lights, ranked);
  menu->firstSessionAnim->buttonLight2 = AddInvitingLight(lights, events);
}

void AddWarlord(Node* root, GameMenuManager* menu) {
  const Rect stand = WarlordStand();
  menu->armyLight = kit::AddHalo(root, "ArmyLight",
                                 {.at = stand.centre + Vec2(0, 0.6f), .size = stand.size.y * 1.5f});
  menu->fullHero = kit::AddPicture(root, "Warlord", {.at = stand.centre, .size = stand.size});
  menu->fullHero->SetMask(Picture("ui/figure_mask"));

  Sprite* plate = kit::AddPanel(root, "WarlordPlate",
                                {.at = kit::Bottom(-4.75f, kBottomBarHeight + 0.72f),
                                 .size = {6.3f, 1.16f},
                                 .kind = PanelKind::Plate});
  // The emblem is meant to overhang: the plate's left edge is at -3.15, while the picture reaches
  // from -3.7 to -2.2 and is taller than the plate. The texts start at -2.05 to clear it.
  menu->armyEmblem = kit::AddPicture(plate, "Army", {.at = {-2.95f, 0.04f}, .size = {1.5f, 1.5f}});
  menu->heroNameText = kit::AddLabel(
      plate, "Name",
      {.at = {-2.05f, 0.22f}, .size = {4.95f, 0}, .role = Role::Heading, .align = Align::Left});
  menu->heroLevelText = kit::AddLabel(
      plate, "Level",
      {.at = {-2.05f, -0.26f}, .size = {1.3f, 0}, .fontSize = 0.3f, .align = Align::Left});
  // The bar runs from about -0.66 to 2.9, starting just past the level's text and ending where the
  // name's room ends.
  menu->heroLevelBar = BuildLevelBar(plate, "Experience", {{1.12f, -0.26f}, {3.55f, 0.28f}});
}

// These buttons bypass AddArmyButton, so they stay out of the lists of army sprites and captions
// but are still switched along with navButtons.
NavButton* AddRoundButton(Node* bar, GameMenuManager* menu, std::string name, float x, Icon icon,
                          const char* handler) {
  auto* button = kit::AddButton<NavButton>(
      bar, std::move(name),
      {.at = {x, 0.02f}, .icon = icon, .kind = ButtonKind::Round, .onClick = {menu, handler}});
  menu->navButtons.push_back(button);
  return button;
}

void AddTopBar(Node* root, GameMenuManager* menu) {
  // ShowMenuTips lifts this node out of the view when a popup needs the room, so whatever should
  // move with the bar has to hang under it.
  Node* bar = menu->topBar = kit::AddHeader(root, {});
  menu->rankDisplay = BuildRankDisplay(bar, "Rank", {-8.05f, -0.12f});
  menu->rankDisplay->rankText->SetLocalPosition({0.75f, -0.1f});
  menu->rankDisplay->rankText->SetFontSize(0.34f);
  menu->playerNameText = kit::AddLabel(
      bar, "PlayerName",
      {.at = {-7.3f, 0.25f}, .size = {4.4f, 0}, .role = Role::Heading, .align = Align::Left});
  menu->ratingDescLabel = kit::AddLabel(
      bar, "RatingDescription",
      {.at = {-6.35f, -0.23f}, .size = {3.5f, 0}, .role = Role::Caption, .align = Align::Left});

  menu->xpBoostTimer =
      kit::AddCounter(bar, "XpBoost", {.at = {1.25f, 0.02f}, .icon = "shop/xp_boost"});
  // The parent is switched off rather than the timer alone, so that nothing of the counter is left
  // on the bar.
  menu->xpBoostTimer->Parent()->SetActive(false);
  menu->gemCounter = BuildGemCounter(bar, "GemCounter", {3.85f, 0.02f});

  constexpr Vec2 kBadgeAt{0.38f, -0.32f};
  NavButton* trophies =
      AddRoundButton(bar, menu, "Achievements", 5.8f, Icon::Trophy, "ClickAchievements");
  menu->achievementsCounter = kit::AddBadge(trophies->node, "ToClaim", kBadgeAt);
  menu->friendsButton = AddRoundButton(bar, menu, "Friends", 6.95f, Icon::Friends, "ClickFriends");
  menu->friendsCounter = kit::AddBadge(menu->friendsButton->node, "Requests", kBadgeAt);
  AddRoundButton(bar, menu, "Settings", 8.1f, Icon::Gear, "ClickSettings");
}

// It throbs, so as to catch the eye.
Node* AddMarker(Node* button, std::string name, Vec2 at) {
  Node* marker = kit::AddGroup(button, std::move(name), at);
  // The endless tween drives the marker's own scale, so a fixed size has to be set on a child
  // instead, as the special offer's ribbon does.
  marker->ScaleTo(1.1f, 0.7f).Ease(Ease::InOutSine).Loops(kForever, LoopType::Yoyo);
  marker->SetActive(false);
  return marker;
}

void AddBottomBar(Node* root, GameMenuManager* menu) {
  constexpr Vec2 kSize{3.2f, 1.04f};
  // Just inside the button's upper right corner, at 1.5 and 0.46 from its centre.
  constexpr Vec2 kCorner = {kSize.x / 2 - 0.1f, kSize.y / 2 - 0.06f};
  Node* bar = kit::AddGroup(root, "BottomBar", kit::Bottom(0, kBottomBarHeight / 2));
  // The panel is 0.3 higher than the bar and sits 0.15 lower, so its top edge stays in place and
  // the surplus falls below the view. The extra width hides its ends in the same way.
  kit::AddPanel(bar, "Bar",
                {.at = {0, -0.15f},
                 .size = {kit::View().size.x + 0.6f, kBottomBarHeight + 0.3f},
                 .kind = PanelKind::Bar});
  auto* captions = bar->Add<EvenType>();
  captions->fontSize = 0.42f;
  // Counts the buttons from the left, so the order of the add calls is their order on the bar. The
  // 5 given to Spread has to match the number of calls; steps of 3.375 leave 0.175 between buttons
  // 3.2 wide.
  int place = 0;
  const auto add = [&](const std::string& name, Icon icon, const char* handler) {
    const Vec2 at{kit::Spread(place++, 5, 3.375f), -0.04f};
    NavButton* button = AddArmyButton(bar, menu, name,
                                      {.at = at,
                                       .size = kSize,
                                       .icon = icon,
                                       .fontSize = captions->fontSize,
                                       .onClick = {menu, handler}});
    captions->texts.push_back(button->buttonText);
    return button->node;
  };

  add("Warlords", Icon::Crown, "ClickChangeHero");
  add("Skills", Icon::Star, "ClickHeroSkills");
  add("Cards", Icon::Cards, "ClickCards");

  Node* quests = add("Quests", Icon::Scroll, "ClickQuest");
  menu->unseenQuestsCounter = kit::AddBadge(quests, "Unseen", kCorner);
  // The marker takes the left corner, at x -1.4, because the counter of unseen quests holds the
  // right one.
  menu->mineReadyToCollect = AddMarker(quests, "MineReady", {-kCorner.x + 0.1f, kCorner.y + 0.05f});
  kit::AddHalo(menu->mineReadyToCollect, "Light", {.size = 1.7f});
  kit::AddPicture(menu->mineReadyToCollect, "Pickaxe",
                  {.size = {0.7f, 0.7f}, .picture = Icon::Pickaxe});

  Node* shop = add("Shop", Icon::Shop, "ClickShop");
  menu->specialOfferAnim = AddMarker(shop, "SpecialOffer", {0, kCorner.y + 0.13f});
  kit::AddRibbon(menu->specialOfferAnim, "Ribbon",
                 {.size = {4.2f, 1}, .term = "MainMenu/Buttons/Offer"})
      ->Parent()
      ->SetScale(0.55f);
  menu->unopenedPacksCounter = kit::AddBadge(shop, "UnopenedPacks", kCorner);
}

}  // namespace

// This is the right edge of the practice tile: 4.75 - 0.12 = 4.63. Changing the tiles' place or
// gap therefore moves the end of the guide's speech too.
float GuideSpeechEnd() { return kTilesX - kGap / 2; }

Rect WarlordStand() {
  // The square takes what the view's height leaves after 2.4, so 7.6 in a view 10 high, and stops
  // growing at 9.6, once the view is 12 high.
  const float side = std::min(kit::View().size.y - 2.4f, 9.6f);
  // Half the side is added to the height of the lower edge, so the figure's foot stays 0.1 below
  // the top of the bottom bar at any size.
  return {kit::Bottom(-3.9f, kBottomBarHeight - 0.1f + side / 2), Vec2(side)};
}

ClickButtonNavigation* BuildAdsButton(Node* parent, GameMenuManager* menu) {
  BuildScope scope;
  // Unlike the buttons of the two bars, this one is not put into navButtons; the caller gets it to
  // keep.
  return kit::AddButton<NavButton>(parent, "AdsButton",
                                   {.at = kit::Top(-1.6f, 0.53f),
                                    .size = {3, 0.8f},
                                    .term = "MainMenu/Buttons/FreeGems",
                                    .icon = Icon::Play,
                                    .kind = ButtonKind::Primary,
                                    .fontSize = 0.32f,
                                    .onClick = {menu, "ClickShowAdPopup"}});
}

void BuildGameMenuScene(Node* root) {
  const auto scene = kit::AddSceneFurniture(root, {.brightness = 0.8f, .fadesIn = false});
  auto* menu = root->AddChild("GameMenuManager")->Add<GameMenuManager>();
  menu->bgSprite = scene.backdrop;
  menu->shade = scene.fade;
  menu->shadeSupreme =
      kit::AddShade(root, "ShadeSupreme", {.layer = kTopLayer, .blocksInput = false});
  // The scene starts out black, and OnStarted switches this shade off after closing the popups.
  // When OnCreated leaves for the intro, OnStarted returns before that and the shade stays.
  menu->shadeSupreme->SwitchBlack();
  menu->bgAudioSource = menu->node->Add<AudioSource>(AudioSource::Kind::Music);
  menu->buttonAudioSource = menu->node->Add<AudioSource>();
  menu->menuAnimController = root->AddChild("MenuAnimController")->Add<MenuAnimController>();
  // Its motes begin below the top bar: falling over its small, dimmed texts they misspelt them.
  menu->eventsMenuAnim = root->AddChild<Particles>("EventsMenuAnim", Effect("menu/events"));
  menu->eventsMenuAnim->SetObjectLayer(kAboveShadeLayer);

  AddWarlord(root, menu);
  AddPlayTiles(root, menu);
  AddTopBar(root, menu);
  AddBottomBar(root, menu);
  AddMainMenuPopups(root, menu);
}

}  // namespace sb
