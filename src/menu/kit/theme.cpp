/*
 * Turns armies into colours, icons into picture names, and text roles into a style and a size.
 * StyleOf and SizeOf both read LookOf, so the two halves of a role's look are kept in one place.
 */
#include "menu/kit/theme.h"

#include <cctype>

namespace sb::theme {

Color ArmyColor(CardArmy army) {
  switch (army) {
    case CardArmy::Elves: return Color::Hex(0x3f9b4f);
    case CardArmy::Orcs: return Color::Hex(0xc8702a);
    case CardArmy::Vampires: return Color::Hex(0xb3263c);
    case CardArmy::Undead: return Color::Hex(0x7452b8);
    case CardArmy::Knight: return Color::Hex(0x3d74c8);
    case CardArmy::Watcher: return Color::Hex(0x2aa5a5);
    default: return Color::Hex(0x8d7d66);
  }
}

}  // namespace sb::theme

namespace sb::kit {
namespace {

struct RoleLook {
  const char* style;
  float size;
};

RoleLook LookOf(Role role) {
  switch (role) {
    case Role::Body: break;
    case Role::Caption: return {"muted", 0.27f};
    case Role::Heading: return {"heading", 0.44f};
    case Role::Title: return {"title", 0.7f};
    case Role::Label: return {"label", 0.38f};
    case Role::Number: return {"number", 0.42f};
    case Role::Figure: return {"figure", 0.62f};
    case Role::Ink: return {"ink", 0.34f};
    case Role::InkHeading: return {"ink_bold", 0.44f};
  }
  // Body breaks out of the switch to end here. As there is no default case, a compiler can warn of
  // a role that was left out.
  return {"body", 0.34f};
}

}  // namespace

Picture IconPicture(Icon icon) {
  std::string name = EnumName(icon);
  // Only the first letter is lowered, so Icon::Back gives "ui/icons/back".
  name[0] = static_cast<char>(std::tolower(name[0]));
  return Picture("ui/icons/" + name);
}

TextStyle StyleOf(Role role) { return TextStyle(LookOf(role).style); }

float SizeOf(Role role) { return LookOf(role).size; }

}  // namespace sb::kit
