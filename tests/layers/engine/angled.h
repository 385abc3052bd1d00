#pragma once
#include <menu/popup.h>
