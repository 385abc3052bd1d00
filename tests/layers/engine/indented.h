#pragma once
// clang-format off
#ifdef SOMETIMES
  #  include "menu/popup.h"
#endif
// clang-format on
