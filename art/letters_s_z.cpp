// Letter pictures S to Z.
#include "art/art.h"
#include "art/letters.h"

void DrawS() { DrawDotPath('S'); }
void DrawT() { DrawDotPath('T'); }
void DrawU() { DrawDotPath('U'); }
void DrawV() { DrawDotPath('V'); }
void DrawW() { DrawDotPath('W'); }
void DrawX() { DrawDotPath('X'); }
void DrawY() { DrawDotPath('Y'); }
void DrawZ() { DrawDotPath('Z'); }
