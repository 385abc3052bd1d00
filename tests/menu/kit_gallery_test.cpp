// Every piece of the kit on a few pages. With SIXBANNERS_SHOTS naming a folder, the test leaves
// pictures of them there.
#include <gmock/gmock.h>

#include <cstdlib>

#include "cards/settings/game_static_data.h"
#include "engine/art.h"
#include "menu/kit/kit.h"
#include "menu/menu_rig.h"
#include "menu/popups/exit_game_popup.h"
#include "menu/scene/blocking_overlay.h"
#include "menu/skin/menu_anims.h"
#include "menu/skin/menu_sprites.h"
#include "player/player_data_manager.h"
#include "support/log_capture.h"

namespace sb {
namespace {

// AddMusterPopup picks from this with index % 6, so at least six entries must stay. Neutral is
// left out because it borrows other armies' parts; NeutralHasOnlyAnEmblem covers it.
constexpr std::array kArmies{CardArmy::Elves,  CardArmy::Orcs,   CardArmy::Vampires,
                             CardArmy::Undead, CardArmy::Knight, CardArmy::Watcher};

// Gives controls something to call where the test does not care about the call. The text "Ignore"
// passed along with a Gallery has to match the method listed in GetHandlers.
class Gallery : public Component {
 public:
  void Ignore() {}
  Handlers GetHandlers() override { return {SB_HANDLER(Ignore)}; }
};

// Sets out a grid of nine buttons, a row of seven small pieces, then toggles and a bar. Special
// states are set on the returned widget, so those calls name the class that has the setter.
void AddButtons(Node* root) {
  Sprite* panel = kit::AddPanel(root, "Buttons", {.at = {-4.35f, 0.75f}, .size = {8.5f, 5.8f}});
  // Moves the grid 1.05 up to leave room for the rows at -1 and -2.05. The step of 2.6 by 0.98
  // exceeds the button's 2.45 by 0.85, which leaves narrow gaps.
  const auto cell = [](int index) {
    return kit::GridCell(index, 3, 3, {2.6f, 0.98f}) + Vec2(0, 1.05f);
  };
  const Vec2 size{2.45f, 0.85f};
  kit::AddButton(panel, "Normal", {.at = cell(0), .size = size, .text = "Collection"});
  kit::AddButton(panel, "Primary",
                 {.at = cell(1), .size = size, .text = "Play", .kind = ButtonKind::Primary});
  kit::AddButton(panel, "Danger",
                 {.at = cell(2),
                  .size = size,
                  .text = "Delete",
                  .icon = Icon::Trash,
                  .kind = ButtonKind::Danger});
  kit::AddButton(panel, "Price",
                 {.at = cell(3),
                  .size = size,
                  .text = "1200",
                  .icon = Icon::Gem,
                  .kind = ButtonKind::Primary});
  kit::AddButton<ClickButtonNavigationSwitchable>(
      panel, "Inactive", {.at = cell(4), .size = size, .text = "400", .icon = Icon::Gold})
      ->SetInactiveState(true);
  kit::AddButton<ClickButtonSwitchable>(panel, "Switched",
                                        {.at = cell(5), .size = size, .text = "Switched"})
      ->SetSwitchedState(true);
  kit::AddButton<ClickButtonNavigation>(
      panel, "Decks", {.at = cell(6), .size = size, .text = "Decks", .kind = ButtonKind::Tab})
      ->SetPressedState(true);
  kit::AddButton<ClickButtonNavigation>(
      panel, "Cards", {.at = cell(7), .size = size, .text = "Cards", .kind = ButtonKind::Tab});
  kit::AddButton<ClickButtonFlashing>(panel, "Flashing",
                                      {.at = cell(8), .size = size, .text = "Flashing"})
      ->FlashButton();

  // Seven steps of 1.1 take 7.7 of the panel's 8.5; an eighth piece would need 8.8 and not fit.
  const auto slot = [](int index) { return Vec2(kit::Spread(index, 7, 1.1f), -1); };
  kit::AddButton(panel, "Left", {.at = slot(0), .kind = ButtonKind::ArrowLeft});
  kit::AddButton<ClickButtonFlashing>(panel, "Right",
                                      {.at = slot(1), .kind = ButtonKind::ArrowRight})
      ->FlashButton();
  Node* mail =
      kit::AddButton(panel, "Mail", {.at = slot(2), .icon = Icon::Mail, .kind = ButtonKind::Round})
          ->node;
  kit::AddBadge(mail, "Unread", {0.35f, 0.35f})->SetCount(12);
  kit::AddButton(panel, "Add",
                 {.at = slot(3), .icon = Icon::Plus, .kind = ButtonKind::RoundPrimary});
  kit::AddButton(panel, "Shut", {.at = slot(4), .kind = ButtonKind::Close});
  kit::AddButton(panel, "Bare", {.at = slot(5), .icon = Icon::Chest, .kind = ButtonKind::Bare});
  kit::AddSpinner(panel, "Spinner", slot(6));
  kit::AddToggle(panel, "Music",
                 {.at = {-2.7f, -2.05f}, .size = {2.2f, 0.6f}, .text = "Music", .on = true});
  kit::AddButton<ClickToggleNavigation>(panel, "Sounds",
                                        {.at = {-0.5f, -2.05f},
                                         .size = {2.2f, 0.6f},
                                         .text = "Sounds",
                                         .kind = ButtonKind::Checkbox});
  // The label is written by hand to agree with the share, 18/30 = 0.6, so the two have to change
  // together.
  kit::AddProgressBar(panel, "Progress", {.at = {2.25f, -2.05f}, .size = {3, 0.44f}, .share = 0.6f})
      ->label->SetText("18/30");
}

void AddTexts(Node* root) {
  Sprite* sheet = kit::AddPanel(
      root, "Sheet", {.at = {2.2f, 2.35f}, .size = {4.2f, 2.6f}, .kind = PanelKind::Parchment});
  kit::AddLabel(sheet, "Heading",
                {.at = {0, 0.75f}, .text = "The old oath", .role = Role::InkHeading});
  kit::AddLabel(sheet, "Oath",
                {.at = {0, -0.3f},
                 .size = {3.6f, 1.5f},
                 .text = "Six banners stood on the hill, and <b>none</b> would be lowered first.",
                 .role = Role::Ink});
  Sprite* glass = kit::AddPanel(
      root, "Glass", {.at = {6.55f, 2.35f}, .size = {4.1f, 2.6f}, .kind = PanelKind::Glass});
  kit::AddLabel(glass, "Heading", {.at = {0, 0.8f}, .text = "Heading", .role = Role::Heading});
  kit::AddDivider(glass, {0, 0.35f}, 3.5f);
  kit::AddLabel(glass, "Body", {.at = {0, -0.15f}, .text = "Body text, 1234"});
  kit::AddLabel(glass, "Caption",
                {.at = {0, -0.7f}, .text = "A caption, in small type", .role = Role::Caption});

  kit::AddPortrait(root, "Square",
                   {.at = {0.95f, 0}, .size = {1.6f, 1.6f}, .picture = "landscape/hill_castle"});
  kit::AddPortrait(
      root, "Round",
      {.at = {2.8f, 0}, .size = {1.6f, 1.6f}, .picture = "landscape/dragon_peak", .round = true});
  kit::AddRibbon(root, "Ribbon",
                 {.at = {6.3f, 0.35f}, .size = {4.6f, 0.9f}, .term = "Popup/Reward"});
  // The node that comes back lies inside the tip, so its parent is what gets switched on. The
  // gallery test switches "Tip" off again before it shows the popups.
  kit::AddTooltip(root, "Tip",
                  {.at = {2.1f, -1.55f}, .size = {3.9f, 1.1f}, .term = "Popup/QuitQuestion"})
      ->Parent()
      ->SetActive(true);
  kit::AddTextField(root, "Search",
                    {.at = {6.4f, -0.7f},
                     .size = {4.2f, 0.7f},
                     .placeholder = "Popup/NewSkill",
                     .icon = Icon::Search});
  // Six options in four rows leave two out of sight when the list opens. The gallery test taps
  // Orcs, the second, which has to stay among the rows on show.
  kit::AddDropdown(root, "Army",
                   {.at = {6.4f, -1.6f},
                    .size = {4.2f, 0.7f},
                    .options = {"Elves", "Orcs", "Vampires", "Undead", "Knights", "Watchers"},
                    .rows = 4});
}

// Walks the enumerators of Icon, so a new icon is drawn and checked without a change here. The
// grid holds 18 by 3, or 54: 18 steps of 0.93 take 16.74 of the width 17.2, and 3 of 0.78 take
// 2.34 of the height 2.5.
void AddIcons(Node* root) {
  Sprite* well = kit::AddPanel(root, "Icons",
                               {.at = {0, -3.6f}, .size = {17.2f, 2.5f}, .kind = PanelKind::Inset});
  int index = 0;
  for (const auto& [icon, name] : kEnumerators<Icon>) {
    kit::AddPicture(well, std::string(name),
                    {.at = kit::GridCell(index++, 18, 3, {0.93f, 0.78f}),
                     .size = {0.68f, 0.68f},
                     .picture = icon});
  }
}

void AddMusterPopup(Node* root, Gallery* gallery) {
  Node* popup =
      kit::AddPopup(root, "Muster",
                    {.size = {9, 8}, .title = "Popup/Reward", .onClose = {gallery, "Ignore"}})
          ->node;
  kit::AddLabel(
      popup, "Call",
      {.at = {0, 2.6f},
       .size = {8, 1.2f},
       .text =
           "Call your <b>friends</b> to the field. Each who answers brings <color=#f0cf7a>three "
           "packs</color>, and <i>perhaps</i> a grudge that is older than the war itself."});
  ScrollView* list = kit::AddList(popup, "Friends", {.at = {0, -0.2f}, .size = {8.1f, 4.1f}});
  // Nine rows at a step of 0.92 come to 8.28, about twice the list's height of 4.1, so the content
  // has to scroll. Only the second row is pressed, to set it against its neighbours.
  for (int index = 0; index < 9; ++index) {
    auto* row = kit::AddButton<ClickButtonNavigation>(
        list->content, "Friend", {.size = {7.6f, 0.84f}, .kind = ButtonKind::Row});
    row->SetPressedState(index == 1);
    kit::AddPicture(row->node, "Emblem",
                    {.at = {-3.3f, 0},
                     .size = {0.6f, 0.6f},
                     .picture = MenuSprites::Get().GetArmyPrint(kArmies[index % 6])});
    kit::AddLabel(
        row->node, "Name",
        {.at = {-2.8f, 0}, .text = fmt::format("Captain {}", index + 1), .align = Align::Left});
    kit::AddLabel(row->node, "Rating",
                  {.at = {3.5f, 0}, .text = "1250", .role = Role::Number, .align = Align::Right});
  }
  // Rows are added without a position, so they are arranged once the last is in the list. The step
  // of 0.92 leaves 0.08 between rows 0.84 high.
  list->Arrange({7.6f, 0.92f});
  kit::AddTextField(
      popup, "Entry",
      {.at = {-1.35f, -3.02f}, .size = {5.4f, 0.8f}, .placeholder = "Popup/NewSkill"});
  kit::AddButton(
      popup, "Invite",
      {.at = {2.8f, -3.02f}, .size = {2.5f, 0.85f}, .text = "Invite", .kind = ButtonKind::Primary});
}

// The Gallery comes first because the header and some popups take it as the target of their
// handlers. The test finds the popups by the names given here, so both places change together.
void BuildGallery(Node* root) {
  auto* gallery = root->AddChild("Gallery")->Add<Gallery>();
  kit::AddSceneFurniture(root, {.backdrop = "landscape/deep_forest"});
  Node* header = kit::AddHeader(root, {.title = "Popup/NewSkill", .onBack = {gallery, "Ignore"}});
  kit::AddCounter(header, "Gold", {.at = {4.9f, 0}, .icon = Icon::Gold, .text = "12480"});
  kit::AddCounter(header, "Gems", {.at = {7.4f, 0}, .icon = Icon::Gem, .text = "350"});
  AddButtons(root);
  AddTexts(root);
  AddIcons(root);
  AddMusterPopup(root, gallery);
  kit::AddQuestionPopup(root, "QuestionPopup")
      ->ShowMessage("Sell <b>3 spare cards</b> for 45 gold? This cannot be undone.", {});
  kit::AddPrizePopup(root, "PrizePopup")
      ->ShowMessage("For your valour in the tournament.", Picture("shop/gems_chest"), 250, {});
  kit::AddErrorPopup(root, "Error")->errorMsgText->SetText("The shop could not be reached.");
  SkillPopup* skill = kit::AddSkillPopup(root, "Skill", {gallery, "Ignore"});
  skill->skillIcon->SetPicture(Picture("landscape/dragon_peak"));
  skill->skillName->SetText("Dragon's breath");
  skill->skillDesc->SetText("Deal 2 damage to every enemy unit.");
  auto* story = kit::AddCharacterInfo(root, "Story", {gallery, "Ignore"});
  story->charName->SetText("Ysolde the Bold");
  story->charDesc->SetText("She has never lost a battle, by her own count.");
}

// Gathers on one page what MenuSprites holds for an army, so that CheckLook reaches each picture
// through the tree instead of asking for it by name.
void BuildSkin(Node* root, CardArmy army) {
  const MenuSprites& sprites = MenuSprites::Get();
  kit::AddSceneFurniture(root, {.backdrop = sprites.GetBgSprite(army), .brightness = 0.75f});
  root->AddChild("Anim")->Add<MenuAnimController>()->StartMenuAnim(army);
  kit::AddPicture(root, "Emblem",
                  {.at = {0, 2}, .size = {3, 3}, .picture = sprites.GetArmyPrint(army)});
  // The pressed and flashing faces go on buttons of their own, so all three show at once without a
  // press or a flash.
  const std::array faces{sprites.GetButtonSprite(army), sprites.GetButtonPressedSprite(army),
                         sprites.GetButtonFlashSprite(army)};
  for (int index = 0; index < Count(faces); ++index) {
    kit::AddButton(root, "Play",
                   {.at = {kit::Spread(index, 3, 5), -2},
                    .size = {4.6f, 1.3f},
                    .text = "Ranked",
                    .face = faces[index]})
        ->buttonText->SetStyle(sprites.GetFontMaterial(army));
  }
}

// Fails for a picture that is missing and for a text that had to shrink much.
void CheckLook(const Node* node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(node); sprite && sprite->GetPicture()) {
    EXPECT_TRUE(Exists(sprite->GetPicture())) << sprite->GetPicture().Name();
  }
  // A factor of 0.7 or less fails, so a text may lose just under a third of its size. An empty
  // text passes if it has no term, but a term has to give words.
  if (const auto* text = dynamic_cast<const Text*>(node)) {
    EXPECT_GT(text->ShrinkFactor(), 0.7f) << text->GetText();
    EXPECT_TRUE(text->Term().empty() || !text->GetText().empty()) << text->Term();
  }
  // Nothing here asks whether a child is switched on, so hidden popups are checked along with the
  // page in view.
  for (const Node* child : node->Children()) CheckLook(child);
}

// Lets 0.6 seconds pass so that what was just switched on can settle before it is measured. A
// picture is named by page and width, as in pieces_1024.png; two sizes of equal width would share
// one name.
void Review(MenuRig& game, std::string_view page) {
  game.Run(0.6);
  CheckLook(game.Root());
  if (const char* folder = std::getenv("SIXBANNERS_SHOTS")) {
    game.Shot(fmt::format("{}/{}_{}.png", folder, page, Screen::Width()));
  }
}

class KitGallery : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(KitGallery, EveryPieceHasItsPicturesAndFitsItsText) {
  const auto [width, height] = GetParam();
  MenuRig game(BuildGallery);
  game.Show(width, height);
  game.Hover("Primary");
  Review(game, "pieces");
  game.Tap("Army");
  Review(game, "dropdown");
  game.Tap(Label("Orcs"));
  game.Root()->Find("Tip")->SetActive(false);

  game.Root()->Find("Muster")->SetActive(true);
  game.Tap("Muster/Entry");
  game.Type("Ysolde the Bold");
  Review(game, "Muster");
  EXPECT_TRUE(game.Shows("Ysolde the Bold"));
  game.Root()->Find("Muster")->SetActive(false);
  for (const char* name : {"QuestionPopup", "PrizePopup", "Error", "Skill", "Story"}) {
    game.Root()->Find(name)->SetActive(true);
    Review(game, name);
    game.Root()->Find(name)->SetActive(false);
  }
  // The language changes before the exit popup is built, so its Spanish words are held to the same
  // limit on shrinking.
  Localization::SetLanguage("es");
  Node* exit = BuildExitGamePopup(game.Root())->node;
  Review(game, "exit");
  exit->Destroy();
  BuildBlockingOverlay(game.Root(), false)->StartSpinning();
  Review(game, "overlay");
}

// The shapes run from 4:3 through 16:9, in two sizes, to 1680 by 720, which is 2.33 to 1. The
// widths differ, as Review's picture names need.
INSTANTIATE_TEST_SUITE_P(Screens, KitGallery,
                         testing::Values(std::pair(1024, 768), std::pair(1280, 720),
                                         std::pair(2560, 1440), std::pair(1680, 720)));

TEST(OfflineNotice, OffersToReconnectOnlyWithAnAccount) {
  MenuRig game([](Node* root) { kit::AddSceneFurniture(root, {.backdrop = "landscape/coast"}); });
  game.Show();
  // These come after Show, because loading the scene builds its root afresh and would drop what
  // had been added before.
  BuildPlayerDataManager(game.Root());
  auto* gallery = game.Root()->Add<Gallery>();
  auto* popup =
      kit::AddOfflinePopup(game.Root(), "Offline", {gallery, "Ignore"}, {gallery, "Ignore"});
  popup->SetActive(true);
  Review(game, "offline");
  EXPECT_TRUE(game.Shows("Register now"));

  // The popup chooses its wording when it is switched on, so it goes off and on again around the
  // change of account name.
  popup->SetActive(false);
  GameStaticData::loginName = "ysolde";
  popup->SetActive(true);
  EXPECT_TRUE(game.Shows("Try now"));
}

TEST(MenuSkins, EveryArmyHasAWholeSkin) {
  CardArmy shown{};
  // The builder holds shown by reference and runs at each Show, so the army has to be set before
  // that call.
  MenuRig game([&](Node* root) { BuildSkin(root, shown); });
  for (const CardArmy army : kArmies) {
    shown = army;
    game.Show();
    Review(game, EnumName(army));
    const ArmySkin& skin = *MenuSprites::Get().FindSkin(army);
    // Sound, animation and lettering are not pictures in the tree, so CheckLook would not notice
    // if one were missing.
    EXPECT_TRUE(Exists(skin.bgAudio) && Exists(skin.anim) && Exists(skin.fontMaterial))
        << EnumName(army);
  }
}

TEST(MenuSkins, NeutralHasOnlyAnEmblem) {
  const MenuSprites& sprites = MenuSprites::Get();
  const LogCapture log;
  EXPECT_EQ(sprites.GetArmyPrint(CardArmy::Neutral), sprites.neutralPrint);
  EXPECT_TRUE(log.Lines().empty());
  // The emblem has to be found in silence, so the log is checked before this point. Neutral then
  // borrows the Knight backdrop and the Orc sound, and the two lookups leave two lines.
  EXPECT_EQ(sprites.GetBgSprite(CardArmy::Neutral), sprites.GetBgSprite(CardArmy::Knight));
  EXPECT_EQ(sprites.GetBgAudio(CardArmy::Neutral), sprites.GetBgAudio(CardArmy::Orcs));
  EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace sb
