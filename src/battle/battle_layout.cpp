/*
 * Builds the node tree of the battle scene and wires its parts together. AddController comes first
 * and puts the manager and its components on one node; the later steps hang pieces, displays and
 * overlays under the root and store pointers to them in those components. So each step relies on
 * the fields that earlier ones filled, and the order in BuildBattleScene matters. The side bars
 * are moved out of view last.
 */
#include "battle/battle_layout.h"

#include "battle/battle_manager.h"
#include "battle/flow/battle_ending.h"
#include "battle/flow/battle_opening.h"
#include "battle/flow/battle_setup.h"
#include "battle/flow/coin_flip.h"
#include "battle/flow/turn_engine.h"
#include "battle/hud/battle_audio.h"
#include "battle/hud/battle_chat.h"
#include "battle/hud/battle_hud.h"
#include "battle/hud/hud_layout.h"
#include "battle/hud/test_buttons.h"
#include "battle/input/card_inspector.h"
#include "battle/input/pointer_gesture.h"
#include "battle/online/online_battle.h"
#include "battle/online/reconnection.h"
#include "battle/overlay/enemy_prebattle_script.h"
#include "battle/queue/action_pump.h"
#include "battle/resolvers/action_resolvers.h"
#include "battle/tutorial/battle_tutorial.h"
#include "board/board_geometry.h"
#include "board/camera_shake.h"
#include "board/cemetery_manager.h"
#include "board/clock_manager.h"
#include "board/deck_manager.h"
#include "board/displays/active_skill_display.h"
#include "board/displays/battle_card_display.h"
#include "board/displays/enemy_skills_display.h"
#include "board/displays/fatigue_card.h"
#include "board/displays/trait_definition_display.h"
#include "board/displays/your_turn_script.h"
#include "board/minion_manager.h"
#include "board/player_hand.h"
#include "board/player_manager.h"
#include "menu/kit/kit.h"
#include "menu/scene/resolution_manager.h"
#include "online/battle_comms_manager.h"
#include "online/battle_network_manager.h"

namespace sb {
namespace {

// Where the side bars wait until the doors have opened.
constexpr Vec2 kLeftBarAway{-3.5f, 0};
// The shadow of a bar reaches 2.4 units into the view, so a shift of 2.5 just takes it past the
// edge. A change to the width in AddSideBar has to be matched here.
constexpr Vec2 kRightBarAway{2.5f, 0};

// The manager is added before the rest because most of the others take it in their constructor.
// The fields set here are dereferenced by the steps that follow: AddPieces goes through hud,
// AddDisplays through inspector, turns and opening.
BattleManager* AddController(Node* root) {
  Node* node = root->AddChild("BattleManager");
  auto* manager = node->Add<BattleManager>();
  manager->setup = node->Add<BattleSetup>(manager);
  manager->opening = node->Add<BattleOpening>(manager);
  manager->turns = node->Add<TurnEngine>(manager);
  manager->pump = node->Add<ActionPump>(manager);
  manager->resolvers = node->Add<ActionResolvers>(manager);
  manager->ending = node->Add<BattleEnding>(manager);
  manager->inspector = node->Add<CardInspector>(manager);
  manager->hud = node->Add<BattleHud>(manager);
  manager->chat = node->Add<BattleChat>(manager);
  manager->audio = node->Add<BattleAudio>(manager);
  // This goes through the audio field, so it has to follow the line that sets it.
  manager->audio->bgAudioSource = node->Add<AudioSource>(AudioSource::Kind::Music);
  manager->tutorial = node->Add<BattleTutorial>(manager);
  manager->online = node->Add<OnlineBattle>(manager);
  manager->reconnection = node->Add<Reconnection>(manager);
  manager->battleNetworkManager = node->Add<BattleNetworkManager>();
  manager->commsManager = node->Add<BattleCommsManager>();
  manager->camShake = node->Add<CameraShake>();
  node->Add<TestButtons>(manager);
  return manager;
}

void AddField(Node* root, BattleManager* manager) {
  // The field is drawn 0.4 larger than its nominal size and raised by the board's lift.
  Sprite* field = kit::AddPicture(root, "Field",
                                  {.at = {0, geometry::BoardLift(*manager)},
                                   .size = geometry::kFieldSize + 0.4f,
                                   .picture = "battle/field",
                                   .fit = Fit::Stretch});
  field->SetSortingLayer(SortingLayer::Background);

  // Taken from the field rather than written as a number, so the centre follows the lift. The
  // three markers after it stand at fixed places.
  manager->boardCenterMarker = kit::AddGroup(root, "BoardCenterMarker", field->LocalPosition());
  manager->nextToCemeteryMarker = kit::AddGroup(root, "NextToCemeteryMarker", {-5.6f, 0});
  manager->nextToClockMarker = kit::AddGroup(root, "NextToClockMarker", {5.6f, 0});
  manager->enemyPowerMarker = kit::AddGroup(root, "EnemyPowerMarker", {5.6f, 3.4f});
}

// A shadow along the edge of the view sets the bar off from the backdrop.
Node* AddSideBar(Node* root, const char* name, float side) {
  Node* bar = kit::AddGroup(root, name);
  const Vec2 size{2.6f, kit::View().size.y + 0.4f};
  // The shadow sticks out 0.2 past the edge of the view, so no gap shows there. With the edge at 8
  // its centre lies at 8 - 1.3 + 0.2 = 6.9 and it spans 5.6 to 8.2; a side of -1 mirrors this to
  // the left.
  Sprite* shadow = kit::AddPicture(bar, "Shadow",
                                   {.at = {side * (kit::View().Max().x - size.x / 2 + 0.2f), 0},
                                    .size = size,
                                    .picture = "battle/edge_shadow",
                                    .fit = Fit::Stretch});
  // One picture serves both bars: the left one, with a side of -1, keeps it as drawn, and the
  // right one gets a scale of -1 and is flipped.
  shadow->SetScale({-side, 1});
  shadow->SetSortingLayer(SortingLayer::Background);
  return bar;
}

// Both bars must be in the hud by now, since they are read here as parents. What is built under a
// bar travels with it when the bar moves; the hands and minion boards get only the root and stay
// where they are.
void AddPieces(Node* root, BattleManager* manager) {
  Node* leftBar = manager->hud->leftHUD;
  Node* rightBar = manager->hud->rightHUD;

  manager->playerDeck = BuildDeckPile(leftBar, manager, true);
  manager->enemyDeck = BuildDeckPile(leftBar, manager, false);
  manager->cemeteryManager = BuildCemetery(root, leftBar, manager);
  manager->clockManager = BuildClock(rightBar, manager);
  manager->enemyManager = BuildSide(root, rightBar, manager, false);
  manager->playerManager = BuildSide(root, rightBar, manager, true);
  manager->enemyMinionManager = BuildMinionBoard(root, manager, false);
  manager->playerMinionManager = BuildMinionBoard(root, manager, true);
  manager->enemyHand = BuildPlayerHand(root, manager, false);
  manager->playerHand = BuildPlayerHand(root, manager, true);
}

// The displays hang under the root, but the pointers to them go to the component that uses them,
// so AddController must have run.
void AddDisplays(Node* root, BattleManager* manager) {
  manager->gesture = BuildPointerGesture(root, manager);
  manager->activeSkillDesc = BuildActiveSkillDisplay(root, manager);
  manager->inspector->cardToDisplay = BuildBattleCardDisplay(root);
  manager->inspector->cardToDisplayAbilities = BuildTraitDefinitionDisplay(root);
  manager->turns->yourTurn = BuildYourTurnSign(root, manager);
  manager->turns->fatigueCard = BuildFatigueCard(root);
  manager->opening->enemySkillsDisplay = BuildEnemySkillsDisplay(root);
}

// The coin rises with the board: a lift of 0 puts it at -3.85, a lift of 0.5 at -3.35. It starts
// inactive, and whoever runs the flip has to switch it on.
CoinFlip* AddCoin(Node* root, float lift) {
  auto* coin = kit::AddGroup(root, "Coin", {0, -3.85f + lift})->Add<CoinFlip>();
  coin->node->SetSortingLayer(SortingLayer::Interface);
  coin->node->SetOrder(310);
  coin->SetActive(false);

  kit::AddHalo(coin->node, "Glow", {.size = 4.6f});
  coin->disc =
      kit::AddPicture(coin->node, "Disc", {.size = {2.1f, 2.1f}, .picture = "battle/coin"});
  // The faces are children of the disc, so they follow its movement and scale. Both lie on the
  // same spot and both are left active here.
  const auto addFace = [&](const char* name, Icon icon) {
    return kit::AddPicture(coin->disc, name,
                           {.size = {1.1f, 1.1f}, .picture = icon, .tint = Color::Hex(0x8a5a14)});
  };
  coin->firstFace = addFace("First", Icon::Swords);
  coin->secondFace = addFace("Second", Icon::Shield);
  return coin;
}

// Only the text and the button start inactive, not the group, so each can be shown without the
// other. The group's object layer sets it above the shade, which covers the rest of the scene.
void AddMulligan(Node* root, BattleOpening* opening) {
  Node* group = kit::AddGroup(root, "Mulligan");
  group->SetObjectLayer(kAboveShadeLayer);

  opening->mulliganText =
      kit::AddLabel(group, "Instructions",
                    {.at = {0, 2.85f}, .size = {13, 1.4f}, .role = Role::Title, .fontSize = 0.48f});
  opening->mulliganText->SetActive(false);

  ClickButton* done = kit::AddButton(group, "MulliganDone",
                                     {.at = {0, -3.25f},
                                      .size = {3.4f, 1},
                                      .term = "Battle/Mulligan/Done",
                                      .kind = ButtonKind::Primary,
                                      .onClick = {opening, "ClickMulliganDone"}});
  done->SetActive(false);
  // The opening keeps the button's node and its label apart, to switch the one and reword the
  // other.
  opening->mulliganButton = done->node;
  opening->mulliganButtonText = done->buttonText;
}

}  // namespace

void BuildBattleScene(Node* root) {
  // The pieces place themselves by the shape of the screen, so it is measured first.
  const kit::SceneFurniture furniture =
      kit::AddSceneFurniture(root, {.backdrop = "battle_bg/Arena", .brightness = 0.85f});
  furniture.resolution->Measure();

  // From here on the manager is passed to nearly every builder, and BoardLift needs it even to
  // place the field.
  BattleManager* manager = AddController(root);
  BattleHud* hud = manager->hud;
  manager->opening->battleBg = furniture.backdrop;
  AddField(root, manager);
  hud->leftHUD = AddSideBar(root, "LeftHUD", -1);
  hud->rightHUD = AddSideBar(root, "RightHUD", 1);
  // Cards on their way from the opening row to the hand pass under the clock and the mana.
  hud->rightHUD->SetSortingLayer(SortingLayer::Interface);
  // Comes after the bars, which it reads from the hud, and before the displays.
  AddPieces(root, manager);
  AddDisplays(root, manager);

  // The settings stay within reach during the mulligan.
  hud->shade = kit::AddShade(root, "Shade", {.blocksInput = false});
  // Uses the same lift as the field, so coin and board keep their distance on every shape of
  // screen.
  manager->opening->coin = AddCoin(root, geometry::BoardLift(*manager));
  AddMulligan(root, manager->opening);
  manager->enemyPrebattle = BuildPrebattleOverlay(root, manager);
  BuildHud(root, manager);

  // Moving a bar takes along all that was built under it, so this one shift hides the decks, the
  // clock and the rest of the bars' contents together. The opening has to bring both bars back.
  hud->leftHUD->SetLocalPosition(kLeftBarAway);
  hud->rightHUD->SetLocalPosition(kRightBarAway);
}

}  // namespace sb
