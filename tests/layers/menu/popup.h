#pragma once
// A header of the game, which may include the engine below it.
#include "engine/lawful.h"
