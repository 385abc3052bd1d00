// The kit that every screen is laid out with, for layout files. Each piece is added as
// kit::AddThing(parent, "Name", {options}); options are listed in the order place, size, content,
// look, behaviour.
#pragma once

#include "engine/engine.h"
#include "menu/kit/basics.h"
#include "menu/kit/buttons.h"
#include "menu/kit/fields.h"
#include "menu/kit/furniture.h"
#include "menu/kit/placement.h"
#include "menu/kit/popups.h"
#include "menu/kit/theme.h"

namespace sb {

using kit::ButtonKind;
using kit::Icon;
using kit::PanelKind;
using kit::Role;

}  // namespace sb
