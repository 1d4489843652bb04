// The handheld platform's API, as the programs include it.
#pragma once

#include "win_dialogs.h"
#include "win_gdi.h"
#include "win_messages.h"
#include "win_rectangles.h"
#include "win_resources.h"
#include "win_system.h"
#include "win_text.h"
#include "win_types.h"
#include "win_user.h"

// The program's entry point, called by the layer's start-up with the program's instance.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPWSTR commandLine, int showCommand);
