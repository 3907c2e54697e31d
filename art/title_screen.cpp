// The title screen with the control panel.
#include "art/art.h"

void DrawTitleScreen() {}
