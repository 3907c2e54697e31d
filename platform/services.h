// SPDX-License-Identifier: GPL-3.0-or-later
// Every platform service the program calls: screen, keyboard, sound and clock, printer, mouse
// and picture files, the gallery, the texts in the program's language, the words for the voice
// and a screen reader, plus the end of the program.
//
// The services that stand for the calls of the machine the program was written for take their
// numbers as `double`, as that machine's calls did: each rounds them to whole values (halves to
// even) and checks their range, so the program passes what its arithmetic gives, and a value no
// correct caller passes is a calling error naming the service. The services added for today's
// desktop (the gallery, the end of a print, the farewell) take the types they mean.
#pragma once

#include "platform/clock.h"
#include "platform/gallery.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pictures.h"
#include "platform/pointer_play.h"
#include "platform/printer.h"
#include "platform/program_end.h"
#include "platform/puzzle_pack.h"
#include "platform/rings.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "platform/speech.h"
#include "platform/translation.h"
