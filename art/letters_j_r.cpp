// Letter pictures J to R.
#include "art/art.h"
#include "art/letters.h"

void DrawJ() { DrawDotPath('J'); }
void DrawK() { DrawDotPath('K'); }
void DrawL() { DrawDotPath('L'); }
void DrawM() { DrawDotPath('M'); }
void DrawN() { DrawDotPath('N'); }
void DrawO() { DrawDotPath('O'); }
void DrawP() { DrawDotPath('P'); }
void DrawQ() { DrawDotPath('Q'); }
void DrawR() { DrawDotPath('R'); }
