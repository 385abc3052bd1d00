// Makes it plain which text field is being edited: a bold caret and a pulsing background.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace sb {

class TextField;

class InputFieldUtility : public Component {
 public:
  void Setup(TextField* inputField);
  // `nameBG` names the child of this node that pulses.
  void SetupText(TextField* inputField, std::string_view nameBG);

 private:
  void OnFrame() override;

  TextField* inputText = nullptr;
  Node* inputBG = nullptr;
  bool inputBGAscensing = false;
};

}  // namespace sb
