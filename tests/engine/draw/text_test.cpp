/*
 * Checks text by what can be measured: letters read from markup, sizes, caret offsets, lit pixels
 * and translations. The fixture has one label in the plain style, and SizeOf both sets its text
 * and measures it, so the box, the width limit and the text left by an earlier call go into what
 * follows.
 */
#include "engine/draw/drawn_stage.h"
#include "engine/draw/type/markup.h"
#include "engine/draw/type/text_styles.h"

namespace sb {
namespace {

class Texts : public DrawnStage {
 protected:
  Vec2 SizeOf(std::string text) {
    label->SetText(std::move(text));
    return label->Measure();
  }

  Text* label = Stage::SceneRoot()->AddChild<Text>("label", TextStyle("plain"), 1.0f);
};

std::u32string CodesOf(std::string_view text, bool withMarkup = true) {
  std::u32string codes;
  for (const Letter& letter : ReadLetters(text, withMarkup)) codes += letter.code;
  return codes;
}

TEST(Markup, ReadsKnownTagsAndSurvivesAnythingElse) {
  // Broken bytes become U+FFFD: one for a cut-off sequence such as e2 82, one for the overlong c0
  // 80 and one for the surrogate ed a0 80. A carriage return vanishes and a tab becomes a space.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"<b>¿A<i>ñ</i></b>o?", U"¿Año?"},
      {"</b></color>a<b", U"a<b"},
      {"1 < 2 <u> <color=#12>", U"1 < 2 <u> <color=#12>"},
      {"a\xff\xc3", U"a\ufffd\ufffd"},
      {"\xe2\x82z\xc0\x80\xed\xa0\x80", U"\ufffdz\ufffd\ufffd"},
      {"a\r\n\tb", U"a\n b"}};
  for (const auto& [text, codes] : cases) EXPECT_EQ(CodesOf(text), codes) << text;
  EXPECT_EQ(CodesOf("<b>a", false), U"<b>a");

  const auto letters =
      ReadLetters("<color=#ff0000><b><color=#0000ff>a</color></b>b</color>c", true);
  EXPECT_TRUE(letters[0].bold && !letters[1].bold);
  EXPECT_EQ(letters[0].color, kBlue);
  EXPECT_EQ(letters[1].color, kRed);
  EXPECT_FALSE(letters[2].color);
}

TEST_F(Texts, AreKernedAndBorrowMissingLetters) {
  EXPECT_LT(SizeOf("AV").x, SizeOf("A").x + SizeOf("V").x - 0.01f);
  const TextLook& look = FindTextStyle(TextStyle("plain"));
  EXPECT_EQ(look.FontFor(U'ñ', false, false), look.FontFor('a', false, false));
  EXPECT_NE(look.FontFor(U'♞', false, false), look.FontFor('a', false, false));
}

TEST_F(Texts, WrapAndShrinkIntoTheirBox) {
  const Vec2 word = SizeOf("banner");
  // Two and a half words of width hold two words and their space, so the text falls into 2 + 1 + 1
  // words on three lines; height 0 asks for no shrinking.
  label->SetBox({word.x * 2.5f, 0});
  EXPECT_FLOAT_EQ(SizeOf("banner banner banner\nbanner").y, 3 * word.y);
  EXPECT_EQ(label->ShrinkFactor(), 1);

  label->SetBox({4, 2});
  for (const std::string& text :
       {std::string("six banners over six armies"), std::string(300, 'W')}) {
    const Vec2 size = SizeOf(text);
    EXPECT_TRUE(size.x <= 4 && size.y <= 2 && label->ShrinkFactor() < 1) << text;
  }
  label->SetMaxWidth(word.x / 2);
  EXPECT_FLOAT_EQ(SizeOf("banner").y, word.y / 2);
}

TEST_F(Texts, GiveACaretPlaceForEveryByte) {
  // ñ takes two bytes, so offset 2 is behind it, 3 behind the i and 4 behind the space, whose
  // width must count though it ends the line.
  const float first = SizeOf("ñ").x;
  const float whole = SizeOf("ñi ").x;
  EXPECT_NEAR(label->OffsetOf(0), 0, 1e-5);
  EXPECT_NEAR(label->OffsetOf(2), first, 0.02);
  EXPECT_LT(label->OffsetOf(3), whole);
  EXPECT_EQ(label->OffsetOf(4), whole);
}

TEST_F(Texts, AreDrawnInTheirColoursWhereTheyAreAligned) {
  label->SetFontSize(6);
  label->SetAlign(Align::Left);
  label->SetText("I<color=#ff0000>I</color>");
  label->SetTint({1, 1, 0});
  Shoot();
  const float width = label->Measure().x;
  EXPECT_EQ(At({width / 4, 1.9f}), (Color{1, 1, 0}));
  EXPECT_EQ(At({width * 3 / 4, -1.9f}), kRed);
  EXPECT_EQ(At({width / 4, 2.4f}), kBlack);
}

TEST_F(Texts, AreRevealedInPlaceUntilReplaced) {
  label->Reveal("HHHH", 1);
  // 35 of 60 steps bring 4 * 35 / 60, a little over two letters, so the full text has about twice
  // the ink.
  Step(35);
  Shoot();
  const int half = CountLitPixels();
  label->SetText("HHHH");
  Step();
  Shoot();
  EXPECT_NEAR(CountLitPixels(), 2 * half, half / 5);
  EXPECT_GT(half, 0);
}

TEST_F(Texts, FollowTheLanguageAndFallBackToEnglish) {
  Localization::AddTerm("en", "Test/Yes", "Yes");
  Localization::AddTerm("es", "Test/Yes", "Sí, por supuesto");
  Localization::AddTerm("en", "Test/No", "No");
  label->SetTerm("Test/Yes");
  const float english = label->Measure().x;
  Localization::SetLanguage("Spanish");
  Localization::SetLanguage("Elvish");
  EXPECT_EQ(label->GetText(), "Sí, por supuesto");
  EXPECT_GT(label->Measure().x, english);
  EXPECT_EQ(Translate("Test/No"), "No");
  EXPECT_EQ(Translate("Test/Missing"), "");
}

TEST(FillPlaces, FillsEachPlaceOnce) {
  // The {1} that replaces {0} is not filled again, and a place without a value stays as it is.
  EXPECT_EQ(FillPlaces("{1} {0}{0} {2} {x} {", {"{1}", "b"}), "b {1}{1} {2} {x} {");
}

}  // namespace
}  // namespace sb
