/*
 * Builds the decorated face that a door carries and later changes what it shows. BuildDoorFace
 * hangs the banner, portrait, name plate, result marks and rank under one node and returns a
 * DoorFace, which holds pointers into that tree. Show and ShowResult only alter those nodes, so
 * the face must be built first. The smoke, the result marks and the rank start switched off and
 * wait for the overlay to need them.
 */
#include "battle/overlay/door_face.h"
#include "cards/art/card_sprites.h"
#include "cards/content/game_content.h"
#include "cards/model/raw_card_script.h"
#include "menu/kit/kit.h"
#include "meta/ranks/rank_display.h"

namespace sb {
namespace {

constexpr Vec2 kResultAt{0, 4.05f};
constexpr Color kStrangerCloth = Color::Hex(0x6c6680);
constexpr Color kFallen = Color::Hex(0x807078);

Sprite* AddBanner(Node* face) {
  constexpr Vec2 kSize{4.9f, 9.6f};
  // The cloth is returned because Show recolours it for each warlord; the trim is a picture of its
  // own, so the army's tint leaves it alone.
  Sprite* cloth = kit::AddPicture(
      face, "Banner",
      {.at = {0, 1.95f}, .size = kSize, .picture = "doors/banner", .tint = kStrangerCloth});
  kit::AddPicture(face, "Trim",
                  {.at = cloth->LocalPosition(), .size = kSize, .picture = "doors/banner_trim"});
  return cloth;
}

void AddPortrait(Node* face, DoorFace& parts) {
  parts.heroHolder = kit::AddGroup(face, "Warlord", DoorFace::kPortraitAt);
  parts.heroHolder->SetOrder(2);
  parts.heroSprite = kit::AddPicture(parts.heroHolder, "Portrait",
                                     {.size = DoorFace::kPortraitSize, .fit = Fit::Cover});
  parts.heroSprite->SetMask(Picture("card/unit/mask"));
  kit::AddPicture(parts.heroHolder, "Frame", {.size = {4, 5}, .picture = "doors/frame"});

  parts.smoke = face->AddChild<Particles>("Smoke", Effect("doors/dust"));
  parts.smoke->SetLocalPosition(DoorFace::kPortraitAt);
  parts.smoke->SetOrder(1);
  parts.smoke->SetActive(false);
}

void AddNamePlate(Node* face, DoorFace& parts) {
  Sprite* plate = kit::AddPanel(face, "NamePlate",
                                {.at = {0, -1.4f}, .size = {6, 0.86f}, .kind = PanelKind::Plate});
  plate->SetOrder(3);
  parts.name =
      kit::AddLabel(plate, "Name", {.size = {4.6f, 0}, .role = Role::Title, .fontSize = 0.48f});
  for (int i = 0; i < 2; ++i) {
    parts.armySeals[i] =
        kit::AddPicture(plate, "Seal", {.at = {kit::Spread(i, 2, 6), 0}, .size = {1.05f, 1.05f}});
  }
}

Text* AddResultMark(Node* face, const char* name, const char* term) {
  Node* mark = kit::AddGroup(face, name, kResultAt);
  mark->SetOrder(3);
  mark->SetActive(false);
  return kit::AddRibbon(mark, "Word", {.size = {6.2f, 1.5f}, .term = term});
}

void AddResultMarks(Node* face, DoorFace& parts) {
  // The returned text lies two levels below the group that AddResultMark hid, so climbing two
  // parents gives the node that ShowResult switches.
  parts.victory = AddResultMark(face, "Victory", "Battle/Result/Victory")->Parent()->Parent();
  // The laurel is a child of the mark, so subtracting kResultAt turns the portrait's place on the
  // face into a local one, raised by 0.2.
  kit::AddPicture(parts.victory, "Laurel",
                  {.at = DoorFace::kPortraitAt - kResultAt + Vec2(0, 0.2f),
                   .size = {6.3f, 5.46f},
                   .picture = "doors/laurel"})
      ->SetOrder(-2);

  Text* word = AddResultMark(face, "Defeat", "Battle/Result/Defeat");
  parts.defeat = word->Parent()->Parent();
  word->SetStyle(kit::StyleOf(Role::Label));
  word->SetTint(Color::Hex(0xc8c4cc));
  static_cast<Sprite*>(parts.defeat->Find("Cloth"))->SetTint(Color::Hex(0x506c88));
}

}  // namespace

// A null warlord stands for an unknown opponent and gives the stranger's picture, the grey cloth
// and neutral seals. The portrait's group is switched on in either case, so a caller that wants it
// hidden must do that afterwards, as PrebattleSetup does. Alpha is left as it was.
void DoorFace::Show(const RawCardScript* warlord, const std::string& sideName) const {
  heroHolder->SetActive(true);
  heroSprite->SetPicture(warlord ? warlord->cardSprite : Picture("doors/stranger"));
  banner->SetTint(warlord ? theme::ArmyColor(warlord->cardArmy) : kStrangerCloth);
  const CardArmy army = warlord ? warlord->cardArmy : CardArmy::Neutral;
  for (Sprite* seal : armySeals)
    seal->SetPicture(GameContent::Get().cardSprites.GetArmyIconSprite(army));
  name->SetPlainText(sideName);
}

// Exactly one of the two marks is on afterwards. Each door gets its own flag, so both can show a
// defeat.
void DoorFace::ShowResult(bool lost) const {
  victory->SetActive(!lost);
  defeat->SetActive(lost);
  heroSprite->SetTint(lost ? kFallen : kWhite);
}

DoorFace BuildDoorFace(Node* face) {
  DoorFace parts;
  parts.banner = AddBanner(face);
  AddPortrait(face, parts);
  AddNamePlate(face, parts);
  AddResultMarks(face, parts);
  parts.rank = BuildRankDisplay(face, "Rank", {0, -2.85f});
  parts.rank->node->SetOrder(3);
  parts.rank->node->SetScale(1.2f);
  parts.rank->SetActive(false);
  return parts;
}

}  // namespace sb
