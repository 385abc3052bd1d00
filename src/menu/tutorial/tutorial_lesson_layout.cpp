#include "base/content_file.h"
#include "cards/content/game_content.h"
#include "cards/faces/basic_card_script.h"
#include "cards/model/raw_card_script.h"
#include "menu/kit/kit.h"
#include "menu/tutorial/tutorial_lesson.h"

namespace sb {
namespace {

constexpr Color kChalk = Color::Hex(0xeef3e4);
constexpr Vec2 kBoardAt{0, 0.55f};
// The picture's own proportions, so that the board's size is that of its frame.
constexpr Vec2 kBoardSize{10.6f, 10.6f * 800 / 1160};
constexpr float kPictureY = 0.3f;

// An entry of content/tutorial/lessons.json: the player's warlord, an icon and a card in a row.
struct LessonPicture {
  std::string id;  // Its terms are "TutorialLesson/<id>/Title" and "TutorialLesson/<id>/Text".
  Icon icon = Icon::Swords;
  const RawCardScript* card = nullptr;
  SB_FIELDS(id, icon, card)
};

Node* AddWarlord(Node* parent, const char* name, kit::Image portrait) {
  Node* group = kit::AddGroup(parent, name, {-2.3f, kPictureY});
  kit::AddPortrait(group, "Portrait", {.size = {2.3f, 2.3f}, .picture = portrait, .round = true});
  return group;
}

TutorialLessonItem* BuildItem(Node* board, const LessonPicture& lesson) {
  BuildScope scope;
  Node* root = kit::AddGroup(board, "Lesson");
  auto* item = root->Add<TutorialLessonItem>();
  item->defaultLesson = AddWarlord(root, "Default", "portrait/elf_king");
  item->knightLesson = AddWarlord(root, "Knight", "portrait/lord_marshal");
  item->vampireLesson = AddWarlord(root, "Vampire", "portrait/pale_countess");
  item->orcLesson = AddWarlord(root, "Orc", "portrait/orc_chieftain");

  Node* shared = item->sharedItems = kit::AddGroup(root, "Shared");
  const std::string term = "TutorialLesson/" + lesson.id;
  kit::AddLabel(shared, "Title",
                {.at = {0, 2.25f},
                 .size = {9, 0},
                 .term = term + "/Title",
                 .role = Role::Title,
                 .fontSize = 0.56f});
  kit::AddPicture(
      shared, "Icon",
      {.at = {0.1f, kPictureY}, .size = {1.2f, 1.2f}, .picture = lesson.icon, .tint = kChalk});

  BasicCardScript* face = AddCardFace(shared, "Card");
  face->SetRawCardData(lesson.card, GameContent::Get().cardSprites, 0);
  face->node->SetLocalPosition({2.3f, kPictureY});
  face->node->SetScale(0.76f);
  face->node->SetRotation(-4);

  kit::AddLabel(shared, "Text",
                {.at = {0, -2.15f},
                 .size = {8, 1.4f},
                 .term = term + "/Text",
                 .fontSize = 0.4f,
                 .tint = kChalk});
  return item;
}

Node* AddTickBox(Node* board, float x) {
  Sprite* box = kit::AddPicture(
      board, "Box", {.at = {x, 3.05f}, .size = {0.56f, 0.56f}, .picture = "tutorial/chalk_box"});
  return kit::AddPicture(
      box, "Tick",
      {.at = {0.08f, 0.08f}, .size = {0.66f, 0.66f}, .picture = Icon::Check, .tint = theme::kGood});
}

}  // namespace

TutorialLesson* BuildTutorialLesson(Node* parent) {
  BuildScope scope;
  Node* root = kit::AddGroup(parent, "LessonBoard");
  root->SetObjectLayer(kAboveShadeLayer);
  root->SetSortingLayer(SortingLayer::Interface);

  auto* lesson = root->Add<TutorialLesson>();
  lesson->lessonAnim = Effect("tutorial/chalk_dust");
  lesson->blackboardSound = {Sound("weapon/swish_1"), 0.7f};
  lesson->gnomeLesson = GameContent::Get().soundCollection.gnomeTip;

  Node* board = lesson->bg = kit::AddPicture(
      root, "Blackboard", {.at = kBoardAt, .size = kBoardSize, .picture = "tutorial/blackboard"});
  kit::AddLabel(board, "Label",
                {.at = {-0.35f, 3.05f},
                 .size = {4.2f, 0},
                 .term = "TutorialLesson/Learnt",
                 .fontSize = 0.38f,
                 .align = Align::Right,
                 .tint = kChalk});

  const auto pictures = LoadContent<std::vector<LessonPicture>>("tutorial/lessons.json");
  for (const LessonPicture& picture : pictures) {
    lesson->tickMarks.push_back(AddTickBox(board, 0.2f + 0.72f * Count(lesson->tickMarks)));
    lesson->lessonGroups.push_back([board, picture] { return BuildItem(board, picture); });
  }

  // In the corner left of the board and clear of it, standing on the bottom of a 16:9 view; the
  // lesson takes it down to the bottom of a squarer one.
  constexpr Vec2 kGnomeSize{3.3f, 3.63f};
  lesson->gnome = kit::AddPicture(root, "Mascot",
                                  {.at = {-8.75f + kGnomeSize.x / 2, -5.05f + kGnomeSize.y / 2},
                                   .size = kGnomeSize,
                                   .picture = "tips/mascot"});
  lesson->playButton = kit::AddButton(root, "Next",
                                      {.at = {0, -4.15f},
                                       .size = {4.2f, 1.05f},
                                       .term = "TutorialLesson/Next",
                                       .kind = ButtonKind::Primary,
                                       .onClick = {lesson, "ClickPlayNextTutorial"}})
                           ->node;
  // In the top corner left of the board, level with its side and well apart from it, not against
  // the corner of its frame; the lesson takes it up above the board on a squarer view.
  lesson->replayStageButton = kit::AddButton(root, "Replay",
                                             {.at = {-7.5f, 3.45f},
                                              .size = {2.3f, 0.8f},
                                              .term = "TutorialLesson/Replay",
                                              .icon = Icon::Refresh,
                                              .onClick = {lesson, "ClickReplayTutorialStage"}})
                                  ->node;
  return lesson;
}

}  // namespace sb
