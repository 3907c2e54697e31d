// SPDX-License-Identifier: GPL-3.0-or-later
// One drawing per letter picture: a thing whose name starts with the letter, its outline
// following the letter's dots.
#pragma once

void DrawA(), DrawB(), DrawC(), DrawD(), DrawE(), DrawF(), DrawG(), DrawH(), DrawI();
void DrawJ(), DrawK(), DrawL(), DrawM(), DrawN(), DrawO(), DrawP(), DrawQ(), DrawR();
void DrawS(), DrawT(), DrawU(), DrawV(), DrawW(), DrawX(), DrawY(), DrawZ();
