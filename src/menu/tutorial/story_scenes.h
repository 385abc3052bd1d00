// The short stories around the tutorial: the scenes "PreTutorial" and "PostTutorial".
#pragma once

#include <string>

#include "cards/art/sound_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "protocol/records/card_army.h"

namespace sb {

class AudioSource;
class Shade;
class Sprite;
class Text;

// A story goes on by itself, or sooner with each tap.
class StoryScene : public Component {
 public:
  Shade* shade = nullptr;
  AudioSource* bgAudio = nullptr;
  SoundAsset music;
  float stepDuration = 5;
  float interStepDuration = 1;

 protected:
  void FadeInScene();
  Routine WaitForSecOrClick(float maxSec);
  Routine LeaveFor(std::string scene, float musicFadeTime);
  void SkipWait() { secondsLeft = 0; }

 private:
  float secondsLeft = 0;
};

// Two characters call the player to arms, and the first stage begins.
class PreTutorialManager : public StoryScene {
 public:
  static inline bool maleWarlord = false;  // How the player is addressed.

  Node* charFar = nullptr;
  Node* charNear = nullptr;
  // Each is shown and hidden with its parent, the paper that it stands on.
  Text* textFar = nullptr;
  Text* textNear = nullptr;

 private:
  void OnStarted() override;
  void OnFrame() override;

  Routine PreTutorialSequence();
  Routine Fade(Node* character, float alpha);
  Routine Say(Text* text, int message, float seconds);
  Routine StartTutorial();
};

// A last word over the castle of the player's army, and the main menu opens.
class PostTutorialManager : public StoryScene {
 public:
  Sprite* bg = nullptr;
  Picture vampireCastleBg, orcCastleBg, knightCastleBg;
  Text* textNear = nullptr;
  Node* textBg = nullptr;
  float textSpeed = 0.3f;

 private:
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  Picture CastleOf(CardArmy army) const;
  Routine PostTutorialSequence();
  Routine StartMainMenu();

  float parchmentSizeX = 1;
};

void BuildPreTutorialScene(Node* root);
void BuildPostTutorialScene(Node* root);

}  // namespace sb
