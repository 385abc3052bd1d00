// The object trees of a battle card and of what it wears on the board.
#include "battle/battle_manager.h"
#include "board/card/card_ability_frames.h"
#include "board/card/card_script.h"
#include "cards/art/card_sprites.h"
#include "engine/draw/effect.h"
#include "engine/draw/sprite.h"
#include "engine/draw/text.h"
#include "engine/input/collider.h"

namespace sb {
namespace {

// Orders count from just under the art, which is at 1; the arch is at 2 and the badges from 5 to 8.
constexpr int kFramesOrder = 10;
constexpr Vec2 kIconPlace{0, -1.34f};
constexpr Vec2 kIconSize{0.78f, 0.78f};
constexpr Vec2 kNumberPlace{0, 0.15f};
// Turns the circle that a glow spins in into an oval round the arch.
constexpr Vec2 kOrbitShape{1, 1.2f};

// The place is relative to the parent and defaults to its origin, and orders add up down the tree:
// a mark at 2 on the frames node, itself at kFramesOrder, is drawn at 12.
Sprite* AddSprite(Node* parent, std::string name, Picture picture, int order, Vec2 place = {}) {
  auto* sprite = parent->AddChild<Sprite>(std::move(name), picture);
  sprite->SetOrder(order);
  sprite->SetLocalPosition(place);
  return sprite;
}

// One string serves as both node name and picture path: "flying" makes a node of that name with
// the picture "card/marks/flying", so a mark cannot be renamed without its picture.
Sprite* AddMark(Node* parent, std::string_view mark, int order, Vec2 place = {}) {
  return AddSprite(parent, std::string(mark), Picture("card/marks/" + std::string(mark)), order,
                   place);
}

Node* AddParticles(Node* parent, std::string name, std::string_view effect, int order) {
  auto* particles = parent->AddChild<Particles>(std::move(name), Effect(effect));
  particles->SetOrder(order);
  return particles;
}

// Order 12 puts the figure just over the damage icon, which lies at 11 in the same place.
Text* AddNumber(Node* parent, std::string name, float size) {
  auto* text = parent->AddChild<Text>(std::move(name), TextStyle("card_figure"), size);
  text->SetOrder(12);
  text->SetLocalPosition(kNumberPlace);
  return text;
}

// The oval needs a node of its own between the glow and the spinner. Turning happens inside the
// stretched orbit, so a point passes the side at 1 and the top at 1.2 times its distance. Were the
// spinner itself stretched, the oval would turn with it.
ReadyGlow AddGlow(Node* parent, std::string name, std::string_view spinningMark, Color color,
                  int order) {
  Node* glow = parent->AddChild(std::move(name));
  glow->SetOrder(order);
  Node* orbit = glow->AddChild("Orbit");
  orbit->SetScale(kOrbitShape);
  Sprite* spinner = AddMark(orbit, spinningMark, 0);
  spinner->SetTint(color);
  spinner->SetBlend(Blend::Add);
  return {glow, spinner};
}

void AddKeywordMarks(CardAbilityFrames& frames, const CardSprites& cardSprites) {
  Node* node = frames.node;
  frames.flyingFrame = AddMark(node, "flying", 0);
  frames.rootFrame = AddMark(node, "root", 2);
  frames.taintedFrame = AddMark(node, "tainted", 3);
  frames.growthFrame = AddMark(node, "growth", 3);
  frames.activeAbilityFrame = AddMark(node, "active_ability", 4);
  frames.cantAttackFrame = AddMark(node, "cant_attack", 4);
  frames.covertFrame = AddMark(node, "covert", 5);
  frames.blockIcon = AddMark(node, "block", 6, kIconPlace);
  // The wall hangs from the icon in order to appear and vanish with it, yet belongs in the middle
  // of the card. Its place cancels the icon's, -1.34 + 1.34 = 0, and its order 6 - 7 = -1 puts it
  // behind the other marks.
  AddMark(frames.blockIcon, "block_wall", -7, -kIconPlace);
  frames.stealthAnim = AddParticles(node, "Stealth", "card/stealthed", 7);
  // As a child of the particles, the veil shows only while they do. Its order comes to 7 - 6 = 1,
  // over the flying mark at 0 but under the root mark at 2.
  AddSprite(frames.stealthAnim, "Veil", Picture("card/unit/mask"), -6)
      ->SetTint(Color::Hex(0x0c0820, 0.55f));

  frames.abilityIcon =
      AddSprite(node, "AbilityIcon", cardSprites.genericAbilityIcon, 8, kIconPlace);
  frames.abilityIcon->SetSize(kIconSize, Fit::Contain);
  // The ring is part of the icon's subtree, so switching the icon switches both.
  frames.skillRing = AddMark(frames.abilityIcon, "skill_ring", 0);
}

void AddLights(CardAbilityFrames& frames, const CardSprites& cardSprites) {
  Node* node = frames.node;
  frames.canAttackAnim = AddGlow(node, "CanAttack", "sweep", cardSprites.cardPlayableColor, -1);
  // The outline is added to the glow's node and not to its orbit, so it neither spins nor is
  // stretched, but still goes on and off with the glow.
  AddSprite(frames.canAttackAnim.node, "Outline", cardSprites.normalLightSprite, 1)
      ->SetTint(cardSprites.cardPlayableColor);
  frames.canAbilityAnim = AddGlow(node, "CanUseAbility", "motes", Color::Hex(0x70c8ff), 0);
  frames.minionLight = AddSprite(node, "MinionLight", cardSprites.normalLightSprite, 4);
  frames.activeAbilityAnim = AddMark(node, "ability_flash", 3);
  frames.enchantedAura = AddParticles(node, "Enchanted", "card/enchanted", 9);
  frames.summonSicknessAnim = AddParticles(node, "SummonSickness", "card/asleep", 9);
  // The negative order cancels the frames' own 10 and leaves 0, which is under the art at 1.
  frames.groundCrash = AddMark(node, "ground_crash", -kFramesOrder, {0, -0.5f});
  frames.groundCrash->SetSortingLayer(SortingLayer::Elements);
}

void AddNumbers(CardAbilityFrames& frames, const CardSprites& cardSprites) {
  frames.damageIcon = AddMark(frames.node, "damage", 11, kNumberPlace);
  frames.damageText = AddNumber(frames.node, "Damage", 1.15f);
  frames.healText = AddNumber(frames.node, "Heal", 1.05f);
  // The heal icon and light hang from the heal figure, so they share its place and visibility, and
  // their orders -1 and -2 put them behind it. The damage icon and figure are siblings instead,
  // and each has to be switched by itself.
  frames.healIcon = AddSprite(frames.healText, "HealIcon", cardSprites.normalHealSprite, -1);
  frames.healIcon->SetSize({2, 2}, Fit::Contain);
  frames.healbgLight = AddSprite(frames.healText, "HealLight", Picture("fx/glow"), -2);
  frames.healbgLight->SetSize({3.6f, 3.6f});
  frames.healbgLight->SetTint(Color::Hex(0xfff4c8));
}

}  // namespace

CardAbilityFrames* BuildCardAbilityFrames(Node* card, const CardSprites& cardSprites) {
  auto* frames = card->AddChild("AbilityFrames")->Add<CardAbilityFrames>();
  frames->node->SetOrder(kFramesOrder);
  AddLights(*frames, cardSprites);
  AddKeywordMarks(*frames, cardSprites);
  AddNumbers(*frames, cardSprites);
  // Hiding comes after the three builders, which leave what they add switched on.
  frames->HideAll();
  return frames;
}

// The manager and the collider are set before the face is built, and later steps such as
// ShowCardInHand use both without testing them. The mulligan icon starts hidden, and
// ToggleMulligan shows it for a discarded card.
CardScript* BuildBattleCard(Node* parent, BattleManager* manager) {
  BuildScope scope;
  Node* node = parent->AddChild("Card");
  auto* card = node->Add<CardScript>();
  card->manager = manager;
  card->cardCollider = node->Add<Collider>();
  card->BuildFace(node);
  card->mulliganIcon = AddMark(node, "mulligan", 19);
  card->mulliganIcon->SetActive(false);
  return card;
}

}  // namespace sb
