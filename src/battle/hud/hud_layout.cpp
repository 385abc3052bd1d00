/*
 * Builds the nodes around the board in code and stores them in the fields of the battle's parts,
 * which later show, fill and move them. Buttons carry a target and the name of the handler to call
 * on it, so a renamed handler has to be renamed here too. BuildHud fixes the order: the corner
 * buttons come before the settings and chat popups, which take them as their startPos. Corner
 * items are measured from the edges of the view, while the tip line and the bubbles are raised
 * with the board.
 */
#include "battle/hud/hud_layout.h"

#include "battle/battle_manager.h"
#include "battle/flow/battle_ending.h"
#include "battle/hud/battle_chat.h"
#include "battle/hud/battle_hud.h"
#include "battle/online/online_battle.h"
#include "battle/online/reconnection.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/board_geometry.h"
#include "cards/settings/game_static_data.h"
#include "menu/kit/even_type.h"
#include "menu/kit/kit.h"
#include "online/chat_popup_menu.h"

namespace sb {
namespace {

constexpr float kCornerInset = 0.7f;
// Before the lift of the board is added.
constexpr float kTipY = 3.45f;
// From the left edge of the view to the middle of the chat button.
constexpr float kChatFromTheLeft = 2.55f;
constexpr float kHintWidth = 2.2f;  // The words beside the gear end at its left.

// The corner buttons stand this high at 16:9, or this low, and rise with a taller screen.
constexpr float kCornerHeight = 4.5f;
constexpr float kCornerRise = 1.66f;  // Times aspectAdjustNorm.
// The open chat popup, which comes down with the chat button.
constexpr float kChatPopupHeight = -2.7f;
constexpr float kChatPopupFall = 1.7f;  // Times aspectAdjustNorm.

// An aspectAdjustNorm of 0 gives 4.5, and 0.5 gives 4.5 + 0.83 = 5.33. The gear and its hint use
// the height as it is, the chat button its negative.
float CornerHeight() { return kCornerHeight + kCornerRise * GameStaticData::aspectAdjustNorm; }

// The words that end just left of a button read as its caption, so a click on them is a click on
// the button: it lights the button and calls what the button calls.
void MakeCaptionOf(Text* words, const ClickButtonSwitchable* button) {
  constexpr float kReach = kHintWidth + 0.15f;  // Over the gap to the button.
  // The box is 2.35 wide with its middle at 0.15 - 1.175 = -1.025, so it runs from -2.2, where the
  // longest words begin, to 0.15 past their right end. A change of kHintWidth carries over to it
  // by itself.
  words->Add<Collider>(Vec2(kReach, 0.5f), Vec2(0.15f - kReach / 2, 0));
  auto* caption = words->Add<ClickButtonSwitchable>();
  // These are copied once, so the button must be fully set up before the call, and a later change
  // to it doesn't reach the caption.
  caption->target = button->target;
  caption->message = button->message;
  caption->pressedSpriteLight = button->pressedSpriteLight;
  caption->buttonSound = button->buttonSound;
  caption->clickAudioSource = button->clickAudioSource;
}

void AddCornerButtons(BattleHud* hud) {
  const float right = kit::View().Max().x;
  const float left = kit::View().Min().x;
  // Hung from the side bar and not from the root, so that SlideInSideBars brings the button in
  // with the bar.
  hud->settingsButton = kit::AddButton<ClickButtonSwitchable>(hud->rightHUD, "SettingsButton",
                                                              {.at = {right - 0.9f, CornerHeight()},
                                                               .icon = Icon::Gear,
                                                               .kind = ButtonKind::Round,
                                                               .onClick = {hud, "ClickSettings"}});
  // Between the player's deck and a full hand: the right-hand corner is where the skill panel
  // opens.
  hud->chatButton =
      kit::AddButton<ClickButtonSwitchable>(hud->leftHUD, "ChatButton",
                                            {.at = {left + kChatFromTheLeft, -CornerHeight()},
                                             .icon = Icon::Chat,
                                             .kind = ButtonKind::Round,
                                             .onClick = {hud, "ClickChat"}});
  // The words end 0.6 to the left of the gear's middle, which is at right - 0.9.
  hud->skipTutorialText = kit::AddLabel(hud->rightHUD, "SkipHint",
                                        {.at = {right - 1.5f, CornerHeight()},
                                         .size = {kHintWidth, 0},
                                         .term = "Battle/Settings/SkipHint",
                                         .role = Role::Label,
                                         .fontSize = 0.3f,
                                         .align = Align::Right});
  hud->skipTutorialText->SetActive(false);
  // Needs both the words and the gear, so it comes after the two.
  MakeCaptionOf(hud->skipTutorialText, hud->settingsButton);
}

// Between the field and the opponent's hand, where it hides no unit.
void AddTipLine(Node* root, BattleHud* hud, float lift) {
  hud->tipLine = kit::AddPicture(root, "TipLine",
                                 {.at = {0, kTipY + lift},
                                  .size = {13, 1},
                                  .picture = "battle/tip_band",
                                  .fit = Fit::Stretch});
  hud->tipLine->SetSortingLayer(SortingLayer::Interface);
  // The band shares its layer with the chat bubbles, whose order is 50, and with the share button,
  // whose order is 1000.
  hud->tipLine->SetOrder(300);
  hud->tipLine->SetActive(false);
  // The words are a child of the band and are hidden and shown with it. Their width of 9.5 leaves
  // 3.5 of the band's 13 free for its ends.
  hud->startText = kit::AddLabel(hud->tipLine, "Tip",
                                 {.size = {9.5f, 0}, .role = Role::Title, .fontSize = 0.46f});
}

// The group is moved to the speaker's x; the bubble hangs beside the speaker's head.
BattleChat::Bubble AddBubble(Node* root, bool isPlayer, float lift) {
  // Say moves this group to the speaker's x and sets its y to 0. The height of the row and the
  // lift must therefore be in the child below, or the first line spoken would wipe them out.
  Node* group = kit::AddGroup(root, isPlayer ? "PlayerChat" : "EnemyChat");
  group->SetSortingLayer(SortingLayer::Interface);
  group->SetOrder(50);
  group->SetActive(false);

  // The player's bubble goes to the left of the speaker and the enemy's to the right.
  const float side = isPlayer ? -1 : 1;
  const float rowY = isPlayer ? geometry::kPlayerRowY : geometry::kEnemyRowY;
  Node* place = kit::AddGroup(group, "Bubble", {side * 3.15f, rowY + 0.55f + lift});
  // The paper sits 0.2 nearer to the speaker than the words. For the player its middle is at -3.15
  // + 0.2 = -2.95, so with a width of 4.9 it spans -5.4 to -0.5 from the speaker's x. The scale of
  // -1 mirrors the picture for the player, and is set on the paper alone, so that the words beside
  // it in the tree aren't mirrored too.
  kit::AddPicture(place, "Paper",
                  {.at = {-side * 0.2f, 0},
                   .size = {4.9f, 1.6f},
                   .picture = "battle/bubble",
                   .fit = Fit::Stretch})
      ->SetScale({side, 1});
  return {group, kit::AddLabel(place, "Line", {.size = {3.9f, 1.15f}, .role = Role::Ink})};
}

ClickButtonNavigation* AddSwitch(Node* parent, const char* name, float y, const char* term,
                                 kit::Action onClick) {
  // The label starts at -2.9 and may run to 0.2, which leaves 0.3 before the button, whose 2.4
  // around 1.7 begin at 0.5. A longer term or a wider button has to keep within that.
  kit::AddLabel(parent, "Label",
                {.at = {-2.9f, y},
                 .size = {3.1f, 0},
                 .term = term,
                 .role = Role::Label,
                 .align = Align::Left});
  // The blank text is a placeholder: UpdateSettingsButtonsText puts the On or Off caption in its
  // place.
  return kit::AddButton<ClickButtonNavigation>(
      parent, name,
      {.at = {1.7f, y}, .size = {2.4f, 0.85f}, .text = " ", .onClick = std::move(onClick)});
}

void AddSettingsPopup(Node* root, BattleManager* manager) {
  BattleHud* hud = manager->hud;
  // Closing goes through ClickSettings, which finds the popup open and so closes it and switches
  // the gear back.
  hud->settingsPopup = kit::AddPopup(
      root, "SettingsPopup",
      {.size = {7.2f, 6.2f}, .title = "Battle/Settings/Title", .onClose = {hud, "ClickSettings"}});
  Node* popup = hud->settingsPopup->node;
  // The gear must exist by now, since its node is read here.
  hud->settingsPopup->startPos = hud->settingsButton->node;
  hud->musicButton = AddSwitch(popup, "Music", 1.6f, "Battle/Settings/Music", {hud, "ClickMusic"});
  hud->soundFXButton =
      AddSwitch(popup, "SoundFX", 0.55f, "Battle/Settings/Sounds", {hud, "ClickSoundFX"});

  // The mute switch and the two tutorial buttons share the row at -0.5, so Setup must leave just
  // one of the groups active. The music and sound switches belong to the popup itself and show in
  // both cases.
  Node* normal = hud->settingsNormalButtons = kit::AddGroup(popup, "Normal");
  hud->muteChatButton =
      AddSwitch(normal, "MuteChat", -0.5f, "Battle/Settings/Chat", {hud, "ClickMuteChat"});

  Node* tutorial = hud->settingsTutorialButtons = kit::AddGroup(popup, "Tutorial");
  // Two buttons of 2.8 at -1.5 and 1.5 leave a gap of 0.2 in the middle.
  hud->skipTutorialButton = kit::AddButton<ClickButtonNavigationSwitchable>(
      tutorial, "Skip",
      {.at = {-1.5f, -0.5f},
       .size = {2.8f, 0.85f},
       .term = "Battle/Settings/Skip",
       .onClick = {manager->tutorial, "ClickSkip"}});
  hud->loginTutorialButton =
      kit::AddButton<ClickButtonNavigation>(tutorial, "Login",
                                            {.at = {1.5f, -0.5f},
                                             .size = {2.8f, 0.85f},
                                             .term = "Battle/Settings/Login",
                                             .onClick = {manager->tutorial, "ClickLogin"}});
  // Comes after both buttons, whose caption texts it takes, with the size of the skip caption as
  // its font size.
  auto* captions = tutorial->Add<EvenType>();
  captions->fontSize = hud->skipTutorialButton->buttonText->FontSize();
  captions->texts = {hud->skipTutorialButton->buttonText, hud->loginTutorialButton->buttonText};

  kit::AddDivider(popup, {0, -1.3f}, 6);
  // Outside both groups, so it is offered in the tutorial as well. It calls the same handler as
  // the back key does before the battle has begun.
  kit::AddButton(popup, "Concede",
                 {.at = {0, -2.1f},
                  .size = {3.8f, 0.9f},
                  .term = "Battle/Settings/Concede",
                  .icon = Icon::Flag,
                  .kind = ButtonKind::Danger,
                  .onClick = {manager->ending, "ClickExitBattle"}});
}

void AddChatPopup(Node* root, BattleManager* manager) {
  BattleHud* hud = manager->hud;
  // At an aspectAdjustNorm of 0.5 the popup comes down to -2.7 - 0.85 = -3.55, while the chat
  // button goes down to -5.33.
  const Vec2 openAt{kit::View().Min().x + 4.9f,
                    kChatPopupHeight - kChatPopupFall * GameStaticData::aspectAdjustNorm};
  auto* popup = hud->chatPopup = kit::AddPopup<ChatPopupMenu>(root, "ChatPopup",
                                                              {.at = openAt,
                                                               .size = {6.6f, 3.9f},
                                                               .sound = PopupSound::subtle,
                                                               .onClose = {hud, "ClickChat"}});
  popup->manager = manager;
  popup->startPos = hud->chatButton->node;
  // The size of chatButtons decides how many are made. Names and handlers count from 1, so index 0
  // becomes Chat1 and calls ClickChat1, and a larger array needs further handlers of that pattern
  // in the popup. Cells of 2.85 by 1 leave 0.15 between buttons of 2.7 by 0.85.
  for (int i = 0; i < Count(popup->chatButtons); ++i) {
    popup->chatButtons[i] = kit::AddButton(popup->node, fmt::format("Chat{}", i + 1),
                                           {.at = kit::GridCell(i, 2, 3, {2.85f, 1}),
                                            .size = {2.7f, 0.85f},
                                            .text = " ",
                                            .onClick = {popup, fmt::format("ClickChat{}", i + 1)}});
  }
}

void AddConnectionPopups(Node* root, BattleManager* manager) {
  Reconnection* reconnection = manager->reconnection;
  // No close action is given, and PressBack does nothing while this popup is up, so the player
  // can't dismiss it with the back key. Its message and timer are built without text.
  reconnection->disconnectPopup =
      kit::AddPopup(root, "DisconnectPopup", {.size = {8, 4.4f}, .title = "Battle/HUD/Connection"});
  Node* waiting = reconnection->disconnectPopup->node;
  reconnection->disconnectText =
      kit::AddLabel(waiting, "Message", {.at = {0, 0.45f}, .size = {7, 1.5f}, .fontSize = 0.38f});
  reconnection->disconnectTimerText = kit::AddLabel(
      waiting, "Timer", {.at = {0, -1.1f}, .size = {7, 0}, .role = Role::Title, .fontSize = 0.6f});

  BattleEnding* ending = manager->ending;
  // The node is named ResultPopup although the field is reconnectPopup, which matters to a search
  // by name. It tells that the result was not recorded and offers to send it again.
  ending->reconnectPopup =
      kit::AddPopup(root, "ResultPopup", {.size = {8, 4.8f}, .title = "Battle/HUD/Connection"});
  Node* retry = ending->reconnectPopup->node;
  kit::AddLabel(retry, "Message",
                {.at = {0, 0.45f}, .size = {7, 1.9f}, .term = "Battle/Result/NotRecorded"});
  kit::AddButton(retry, "Retry",
                 {.at = {0, -1.4f},
                  .term = "Battle/Result/Retry",
                  .kind = ButtonKind::Primary,
                  .onClick = {ending, "ResendMatchResult"}});

  manager->online->messagePopup = kit::AddMessagePopup(root, "MessagePopup");
}

void AddShareButton(Node* root, BattleEnding* ending) {
  // The field takes the button's node and not the button, so that the whole of it can be shown or
  // hidden at once.
  Node* button = ending->shareButton = kit::AddButton(root, "Share",
                                                      {.at = kit::BottomRight(0.9f, kCornerInset),
                                                       .icon = Icon::Share,
                                                       .kind = ButtonKind::Round,
                                                       .onClick = {ending, "ShareScreenResult"}})
                                           ->node;
  button->SetObjectLayer(kAboveShadeLayer);
  button->SetSortingLayer(SortingLayer::Interface);
  button->SetOrder(1000);
  // Hidden from the start, so a later step has to activate it.
  button->SetActive(false);
}

}  // namespace

// The parts of the manager that are filled here, such as the hud, chat and ending, must exist
// before the call. The lift is worked out once and given to the tip line and both bubbles, so that
// they keep their distance from the rows of the board.
void BuildHud(Node* root, BattleManager* manager) {
  const float lift = geometry::BoardLift(*manager);
  AddCornerButtons(manager->hud);
  AddTipLine(root, manager->hud, lift);
  manager->chat->playerBubble = AddBubble(root, true, lift);
  manager->chat->enemyBubble = AddBubble(root, false, lift);
  AddShareButton(root, manager->ending);
  AddSettingsPopup(root, manager);
  AddChatPopup(root, manager);
  AddConnectionPopups(root, manager);
}

}  // namespace sb
