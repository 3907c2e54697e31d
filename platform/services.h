// Every platform service the program calls: screen, keyboard, sound and clock, printer, mouse
// and picture files, the gallery, plus the end of the program.
#pragma once

#include "platform/clock.h"
#include "platform/gallery.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pictures.h"
#include "platform/printer.h"
#include "platform/program_end.h"
#include "platform/screen.h"
#include "platform/sound.h"
