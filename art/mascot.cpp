// The mascot screen.
#include "art/art.h"

void DrawMascot() {}
