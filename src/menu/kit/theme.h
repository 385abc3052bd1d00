// The look of the interface: gold on dark wood, parchment, and the armies' colours.
#pragma once

#include "base/enums.h"
#include "base/math.h"
#include "engine/asset_id.h"
#include "protocol/records/card_army.h"

namespace sb::theme {

inline constexpr Color kGold = Color::Hex(0xf0cf7a);
inline constexpr Color kCream = Color::Hex(0xf4e9cf);
inline constexpr Color kMuted = Color::Hex(0xb5a488);
inline constexpr Color kInk = Color::Hex(0x33230f);
inline constexpr Color kGood = Color::Hex(0x8fe07a);
inline constexpr Color kBad = Color::Hex(0xff7d6b);
inline constexpr Color kMana = Color::Hex(0x5fb2f5);
inline constexpr Color kNight = Color::Hex(0x07050a);

Color ArmyColor(CardArmy army);

}  // namespace sb::theme

namespace sb::kit {

// content/art/ui/icons/.
// clang-format off
BOOST_DEFINE_ENUM_CLASS(Icon, Back, Bell, Book, Cards, Chat, Check, Chest, Clock, Close, Copy,
    Crown, Down, Exit, Eye, Filter, Flag, Friends, Gear, Gem, Gift, Globe, Gold, Hammer, Info, Left,
    List, Lock, Mail, Map, Minus, Music, Pencil, Person, Pickaxe, Play, Plus, Question, Refresh,
    Right, Scroll, Search, Share, Shield, Shop, Skull, Sound, Star, Swords, Trash, Trophy, Up,
    Warning)
// clang-format on

Picture IconPicture(Icon icon);

// Wherever the kit takes a picture it takes an icon, a Picture or a picture's name.
struct Image {
  Image() = default;
  Image(Icon icon) : picture(IconPicture(icon)) {}
  Image(Picture picture) : picture(picture) {}
  Image(const char* name) : picture(name) {}

  Picture picture;
};

// What a text is for, which settles its typeface, colour and size.
enum class Role {
  Body,        // 0.34, cream.
  Caption,     // 0.27, muted.
  Heading,     // 0.44, gold.
  Title,       // 0.70, gold and outlined: reads on a backdrop.
  Label,       // 0.38, cream and outlined: on buttons and pictures.
  Number,      // 0.42, white and outlined.
  Figure,      // 0.62, white and outlined in the serif of the texts: the amount of a reward.
  Ink,         // 0.34, for parchment.
  InkHeading,  // 0.44, for parchment.
};

TextStyle StyleOf(Role role);
float SizeOf(Role role);

}  // namespace sb::kit
