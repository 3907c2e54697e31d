// SPDX-License-Identifier: GPL-3.0-or-later
// Announcements go to the backend, which says them or shows them to a screen reader, or not.
#include "platform/announce.h"

#include "platform/machine.h"

void announce(const Announcement& what) { backend().announce(what); }
