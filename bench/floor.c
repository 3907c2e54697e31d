// SPDX-License-Identifier: GPL-3.0-or-later
/* The floor the desktop program is measured against: the least an SDL2 program showing one
   picture costs. It opens a window at the display's bounds with no border (full screen on a bare
   X server, as the program's own is there), fills its window surface once and waits in
   SDL_WaitEvent until it is closed or ended by a signal. Built three ways (bench/CMakeLists.txt):
     floor         the window alone
     floor-audio   and a sound device open, its callback giving silence, as a program that
                   may sound at any moment keeps it
     floor-espeak  and espeak-ng started in its synchronous mode as well, as for a voice
   A sound device that does not open gives one line on standard error, and the floor goes on
   without it. SDL's own signal handlers make an ending signal its quit event. */
#include <SDL.h>
#include <stdio.h>
#include <string.h>
#ifdef FLOOR_ESPEAK
#include <espeak-ng/speak_lib.h>
#endif

#if defined(FLOOR_AUDIO) || defined(FLOOR_ESPEAK)
static void silence(void* userdata, Uint8* stream, int bytes) {
  (void)userdata;
  memset(stream, 0, (size_t)bytes);
}

static void open_sound(void) {
  SDL_AudioSpec want, have;
  SDL_zero(want);
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = silence;
  SDL_AudioDeviceID device = 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(NULL, 0, &want, &have, 0);
  if (device == 0) {
    fprintf(stderr, "floor: no sound device (%s)\n", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device, 0);
}
#endif

int main(void) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // the surface is X's own, with no GL driver
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(0, &bounds) != 0) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("floor", bounds.x, bounds.y, bounds.w, bounds.h, SDL_WINDOW_BORDERLESS);
  SDL_Surface* surface = window != NULL ? SDL_GetWindowSurface(window) : NULL;
  if (surface == NULL) {
    fprintf(stderr, "floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0x55, 0xff, 0xff));
  SDL_UpdateWindowSurface(window);
#if defined(FLOOR_AUDIO) || defined(FLOOR_ESPEAK)
  open_sound();
#endif
#ifdef FLOOR_ESPEAK
  if (espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, NULL, espeakINITIALIZE_DONT_EXIT) <= 0)
    fprintf(stderr, "floor: espeak-ng cannot start\n");
#endif
  SDL_Event event;
  while (SDL_WaitEvent(&event))
    if (event.type == SDL_QUIT) break;
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
