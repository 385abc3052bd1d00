/*
 * Reads the effects at the first call and keeps them.
 */
#include "board/battle_anims.h"
#include "base/content_file.h"

namespace sb {

const BattleAnims& BattleAnims::Get() {
  static const auto anims = LoadContent<BattleAnims>("art/battle_anims.json");
  return anims;
}

}  // namespace sb
