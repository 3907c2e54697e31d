// Letter pictures A to I.
#include "art/art.h"
#include "art/letters.h"

void DrawA() { DrawDotPath('A'); }
void DrawB() { DrawDotPath('B'); }
void DrawC() { DrawDotPath('C'); }
void DrawD() { DrawDotPath('D'); }
void DrawE() { DrawDotPath('E'); }
void DrawF() { DrawDotPath('F'); }
void DrawG() { DrawDotPath('G'); }
void DrawH() { DrawDotPath('H'); }
void DrawI() { DrawDotPath('I'); }
