// The whole family of clickable controls, for source files.
#pragma once

#include "menu/widgets/button_sprite_picker.h"
#include "menu/widgets/click_button.h"
#include "menu/widgets/click_info.h"
#include "menu/widgets/click_message.h"
#include "menu/widgets/click_navigation.h"
#include "menu/widgets/click_switchable.h"
