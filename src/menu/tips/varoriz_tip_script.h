// The mascot, who rises at the bottom of the view and speaks a tip. A tap can always send it on.
#pragma once

#include <optional>

#include "engine/scene/tween.h"
#include "menu/tips/tutorial_tip_script.h"

namespace sb {

class VarorizTipScript : public TutorialTipScript {
 public:
  // `bg` is the mascot itself.
  Sprite* bgLight = nullptr;
  Sprite* textBg = nullptr;
  Sprite* speechTail = nullptr;
  float textDelay = 0.3f;  // The mascot is seen before it speaks.
  // What the speech's picture reaches beyond the area that it stands in, and what its words keep
  // free inside that area.
  Vec2 speechOverhang{0, 0};
  Vec2 speechMargin{0.8f, 0.4f};

  // The next line alone is spoken in this area of the world, whose words shrink to fit it if they
  // must, and the tail turns towards the mascot's head. The lines after it stand where they stood.
  void SpeakNextLineIn(Rect area) { nextSpeechArea = area; }

  // Only the second of these two tells onTipGone.
  Routine ShowTip(TutorialTip tip) override;
  Routine ShowTip(SmallTipData smallTipData) override;
  // One after the other, in a single appearance.
  Routine ShowTipSequence(std::vector<TutorialTip> tips);

 protected:
  bool Covers(Vec2 point, const Collider* hit) const override;
  Vec2 WordsPosition() const override;

 private:
  Routine Speak(std::string text, float duration, SoundAsset voice, bool reportsEnd);
  void SetTipPosition();
  void SetupTipObject();
  void DisplayTipText(std::string tipLocalizedText);
  Tween HideTipText();
  Tween HideMascot();
  void PlaceSpeech(std::optional<Rect> area);

  struct SpeechLayout {
    Vec2 at, size, tailAt;
  };
  std::optional<Rect> nextSpeechArea;
  std::optional<SpeechLayout> usualSpeech;  // Kept while a line stands elsewhere.
};

// A mascot that blocks takes every tap for itself until it is switched off or destroyed.
enum class MascotInput { LetsThrough, Blocks };

// Where the mascot's speech ends on the right, unless a screen needs it to end sooner.
inline constexpr float kMascotSpeechEnd = 6.3f;

// Where the mascot and its speech stand in the tip, whose own place keeps to the bottom of the
// view: its y of -5 is the view's bottom at every shape.
struct MascotLayout {
  Rect mascot{{-5.6f, -2.85f}, {4, 4.4f}};
  float speechStart = -3.1f;  // Beside the mascot.
  float speechEnd = kMascotSpeechEnd;
  Rect speechBand{{0, -3.1f}, {0, 2.2f}};  // Its height and middle; the width is the speech's.
  float fontSize = 0.44f;
  Rect dusk{{0, -2.1f}, {0, 6}};  // Its height and middle; it spans the view.
};

// The menus' guides keep the mascot and its speech to a band along the bottom of the view, so
// that the screen that a guide explains can stand clear of it while the guide speaks.
MascotLayout GuideMascot(float speechEnd = kMascotSpeechEnd);
// The band in the world.
Rect GuideBand();

// Switched off until its first tip. It stands above every popup.
VarorizTipScript* BuildVarorizTip(Node* parent, MascotInput input = MascotInput::LetsThrough,
                                  const MascotLayout& layout = {});

}  // namespace sb
