/*
 * Tries popups largely through what a player would notice: whether a button behind or inside them
 * can be tapped. Animated opening and closing are routines, so a test starts one and then moves
 * the clock on, with Run for seconds or Step for frames, before it looks. The fixture puts a
 * button and a popup under the same root.
 */
#include <gmock/gmock.h>

#include "cards/model/raw_card_script.h"
#include "menu/kit/kit.h"
#include "support/engine_rig.h"
#include "support/log_capture.h"

namespace sb {
namespace {

class CountingPopup : public PopupMenu {
 public:
  int openings = 0;

 private:
  void OnOpened() override { ++openings; }
};

class Popups : public testing::Test {
 protected:
  void Open(PopupMenu* which) { which->Start(which->OpenPopup(0.3f)); }
  void Close(PopupMenu* which) { which->Start(which->ClosePopup(0.3f)); }

  // The rig stays first, since the members below are built from its root.
  EngineRig rig;
  ClickButton* behind = kit::AddButton(rig.Root(), "Behind", {.at = {7, 4}});
  CountingPopup* popup = kit::AddPopup<CountingPopup>(rig.Root(), "Popup", {.at = {1, 0}});
};

TEST_F(Popups, BlockWhatIsBehindOnlyWhileShown) {
  EXPECT_TRUE(rig.CanTap(behind));
  Open(popup);
  EXPECT_FALSE(rig.CanTap(behind));
  rig.Run(0.2);
  EXPECT_FALSE(popup->isOpen());
  rig.Run(0.3);
  EXPECT_TRUE(popup->isOpen());
  EXPECT_EQ(popup->openings, 1);
  EXPECT_EQ(popup->node->LocalPosition(), Vec2(1, 0));

  Close(popup);
  EXPECT_FALSE(popup->isOpen());
  rig.Run(0.5);
  EXPECT_FALSE(popup->IsActive());
  EXPECT_TRUE(rig.CanTap(behind));

  // Opening without animation does not report through OnOpened, so the count stays at 1.
  popup->OpenPopupWithoutAnim();
  EXPECT_TRUE(popup->isOpen());
  EXPECT_EQ(popup->openings, 1);
  popup->node->Destroy();
  EXPECT_TRUE(rig.CanTap(behind));
  EXPECT_EQ(rig.Root()->Find("PopupShade"), nullptr);
}

TEST_F(Popups, TheLastOrderWinsWheneverItComes) {
  // Interrupts at the start, midway and around the end: 0.3 seconds are 18 frames at sixty a
  // second.
  for (const int frames : {0, 1, 2, 10, 18, 19, 20}) {
    SCOPED_TRACE(frames);
    Open(popup);
    rig.Step(frames);
    Close(popup);
    rig.Run(0.6);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(rig.CanTap(behind));

    popup->OpenPopupWithoutAnim();
    Close(popup);
    rig.Step(frames);
    Open(popup);
    rig.Run(0.6);
    EXPECT_TRUE(popup->isOpen());
    EXPECT_EQ(popup->node->Scale(), Vec2(1));
    EXPECT_FALSE(rig.CanTap(behind));
  }
}

TEST_F(Popups, TheOneOpenedLastIsOnTopWhateverTheTreeSays) {
  MessagePopup* outer = kit::AddMessagePopup(rig.Root(), "Outer");
  MessagePopup* inner = kit::AddMessagePopup(outer->node, "Inner");
  // Inner is a child of outer, yet popup, opened last, covers both.
  for (PopupMenu* each : std::initializer_list<PopupMenu*>{outer, inner, popup})
    each->OpenPopupWithoutAnim();
  EXPECT_FALSE(rig.CanTap("Inner/Ok"));
  popup->SetActive(false);
  EXPECT_TRUE(rig.CanTap("Inner/Ok"));
  EXPECT_FALSE(rig.CanTap(outer->node->Find("Ok")));
}

TEST_F(Popups, ADoubleClickAnswersAMessageOnce) {
  MessagePopup* question = kit::AddQuestionPopup(rig.Root(), "Question");
  std::vector<bool> answers;
  question->ShowMessage("Buy?", [&](bool ok) {
    answers.push_back(ok);
    Close(question);
  });
  Open(question);
  rig.Tap("Question/Ok");
  // Acts as the second click, which comes while the popup is still closing and must add no answer.
  question->OnOkClick();
  rig.Run(0.5);
  Open(question);
  rig.Tap("Question/Cancel");
  EXPECT_THAT(answers, testing::ElementsAre(true, false));
}

TEST_F(Popups, AConfirmationWaitsForAnAnswerGivenAfterItHasGrown) {
  ConfirmationPopup* box = kit::AddConfirmationPopup(rig.Root(), "Box", {.cancel = "Popup/Cancel"});
  const RoutineHandle asking = box->Start(box->OpenPopup(0.3f));
  // Comes while the box is still growing, so it is ignored and the routine goes on waiting.
  box->ClosePopupInt(5);
  rig.Run(1);
  EXPECT_TRUE(asking.IsRunning());

  rig.Tap("Box/Ok");
  rig.Run(0.5);
  EXPECT_FALSE(asking.IsRunning());
  EXPECT_EQ(box->GetButtonValue(), 1);
  EXPECT_TRUE(rig.CanTap(behind));
}

TEST_F(Popups, ASkillThatTheWarlordLacksChangesNothing) {
  SkillPopup* skill = kit::AddSkillPopup(rig.Root(), "Skill", {});
  RawCardScript warlord;
  warlord.cardType = CardTypeOptions::hero;
  warlord.activeAbilities.emplace_back().abilitySprite = Picture("ui/stud");
  skill->Setup(&warlord, 0);
  const LogCapture log;
  // With one ability, only index 0 exists: 1 and -1 each log a line and leave the icon as it was.
  skill->Setup(&warlord, 1);
  skill->Setup(&warlord, -1);
  EXPECT_EQ(log.Lines().size(), 2u);
  EXPECT_EQ(skill->skillIcon->GetPicture(), Picture("ui/stud"));
}

}  // namespace
}  // namespace sb
