#pragma once
// Includes only its own layer, the ones below and the system's: the check names nothing here.
#include <net/if.h>
#include <vector>

#include <base/log.h>
#include "base/log.h"
