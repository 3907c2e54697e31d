// SPDX-License-Identifier: GPL-3.0-or-later
// The words go straight to the backend, which says them or shows them to a screen reader, or not.
#include "platform/speech.h"

#include "platform/machine.h"

using namespace platform;

void say(const SpokenWord& word) { backend().say(word); }

void tellScreenReader(const std::string& sentence) { backend().tellScreenReader(sentence); }
