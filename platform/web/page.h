// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the program, reached through the JavaScript functions of page.js: its canvas,
// clock, rests, speaker, voice, print dialog, and the script and results of the page's test mode.
#pragma once

#include <cstdint>

extern "C" {
// Finds the canvas, listens for the lock state, unlocks the sound at the first key or tap.
void pageStart();
// The settings of the page's address as settings-file lines, in memory the caller frees.
char* pageSettingsText();
// The settings the browser keeps for the site (none in the test mode), the same way.
char* pageStoredSettingsText();
// Returns once the site's own settings file, which the page fetches, has come or is known to be
// missing.
void pageAwaitSiteSettings();
// The site's own settings file (zinnaby.conf beside the page; none in the test mode), the same way.
char* pageSiteSettingsText();
// The browser's languages in the order of the user's choice, as LANGUAGE lists them ("fr_CA:fr"),
// in memory the caller frees.
char* pageLanguages();
// Fetches the language's message catalogue from the site into the file system's folder of
// translations (nothing there when it cannot be had), and names the page's language.
void pageLoadLanguage(const char* language, const char* folder);
// The page's own texts (buttons, the gallery's window) in the program's language.
void pageShowTexts();
// Returns once the site's picture of this name, which the page fetches, is in the file system, or
// the site has none; at once for any other name.
void pageAwaitPicture(const char* name);
// Milliseconds on a clock that only goes forward.
double pageNow();
// The local time of day in seconds since midnight.
double pageTimeOfDay();
// Gives the thread to the browser for that long (0: just once round), or until pageWake.
void pageRest(double milliseconds);
// Input has arrived: a rest under way ends at once.
void pageWake();
// The lock state at the last key press: 1 Num Lock, 2 Caps Lock.
int pageLocks();
// The room the screen may take in the window, beside or above the page's buttons, in device
// pixels; returns device pixels per CSS pixel.
double pageWindowSize(int* width, int* height);
// Places the canvas over the box (device pixels), holding the screen at whole-number scales.
void pagePlaceCanvas(int x, int y, int width, int height, double pixelRatio, int timesX, int timesY);
// Shows a 640 x 350 frame of 0xAABBGGRR pixels.
void pagePresent(const uint32_t* pixels);
// Switches the page to full screen or back.
void pageToggleFullScreen();
// Samples a second the speaker can play at; 0 until the first key or tap has unlocked it.
int pageSoundRate();
// Plays samples after those already playing.
void pageSound(const int16_t* samples, int count, int rate);
// The speaker's samples stop, those playing and those to follow; the voice's word goes on.
void pageStopSpeaker();
// Fetches the words of a language ("fr", "pt_BR"); without them, one console line.
void pageVoiceLoad(const char* language);
// Says a word once the speaker's sounds have ended: ending the word before, or after it.
void pageSay(const char* text, int afterWordBefore);
// Whether the user's paper is more likely US Letter than A4 (by the browser's language).
int pagePaperIsLetter();
// The printed page, in points: a sheet of this size, its text lines, then its image (0xRRGGBB
// pixels) at its place with a black frame of that width just around it (0: none), after which
// the browser's print dialog opens.
void pagePrintStart(double width, double height);
void pagePrintLine(const char* text, double x, double baseline, double size);
void pagePrintImage(const uint32_t* rgb, int width, int height, double x, double y, double shownWidth,
                    double shownHeight, double frame);
// Keeps a picture (0xRRGGBB pixels) of this letter, coloured by this child ("" outside a class),
// in the browser's storage.
void pageKeepPicture(const uint32_t* rgb, int width, int height, int letter, const char* child);
// Puts the pack of a teacher's puzzles `name` into the file system's folder, as a pack's files:
// `browser`, the puzzles the maker saved in this browser (a folder, none when there are none),
// or `example`, the site's example pack (example.zip); any other name puts nothing there.
void pageLoadPack(const char* name, const char* folder);
// The record of prints the site's storage keeps, in memory the caller frees; null when the storage
// cannot be read.
char* pageKeptPrints();
// Keeps the record of prints in its place; 0 when the storage does not take it.
int pageKeepPrints(const char* text);
// The live region says this for a screen reader.
void pageTell(const char* text);
// The program has ended with this exit code; unless it starts again, the page says goodbye.
void pageEnded(int exitCode, int startsAgain);

// The test mode, with a script given to the page: its events, its start, and what it collects.
int pageReplayCount();  // 0 outside the test mode
double pageReplayClock();
double pageReplayEnd();
// Event i: its moment in seconds, its kind and up to four numbers.
double pageReplayEvent(int index, int* kindAndFields);
void pageReplayShot(int index, int pointerShown, int x, int y);
void pageReplayPrinted(const uint8_t* bytes, int count);
void pageReplaySound(const char* text);
}
