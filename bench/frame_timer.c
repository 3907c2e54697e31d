// SPDX-License-Identifier: GPL-3.0-or-later
/* Times what the X display ($DISPLAY) shows, grabbing it whole every 2 ms (XGetImage, through
   shared memory where the server offers it):
     frame_timer first PROGRAM [ARGUMENT]...  milliseconds from the program's exec to the first
                                              grab with at least 1 % of the display not black
                                              (a stray pixel is no frame); the program is then
                                              ended (SIGTERM, SIGKILL a second later)
     frame_timer click X Y                    a left click at (X, Y) of the display, the button
                                              held 30 ms: milliseconds from its release (below 0
                                              for a program that acts on the press) and from its
                                              press to the first grab that differs
   Exit status 1 when nothing showed within 20 s, 2 when it cannot measure. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double seconds(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

struct Grabber {
  Display* x;
  Window root;
  int width, height;
  XImage* shared; /* NULL: plain XGetImage */
  XShmSegmentInfo segment;
};

static void start_grabbing(struct Grabber* g) {
  g->root = DefaultRootWindow(g->x);
  const int screen = DefaultScreen(g->x);
  g->width = DisplayWidth(g->x, screen);
  g->height = DisplayHeight(g->x, screen);
  g->shared = NULL;
  if (!XShmQueryExtension(g->x)) return;
  g->shared = XShmCreateImage(g->x, DefaultVisual(g->x, screen), (unsigned)DefaultDepth(g->x, screen), ZPixmap, NULL,
                              &g->segment, (unsigned)g->width, (unsigned)g->height);
  if (g->shared == NULL) return;
  g->segment.shmid = shmget(IPC_PRIVATE, (size_t)g->shared->bytes_per_line * g->height, IPC_CREAT | 0600);
  g->segment.shmaddr = g->shared->data = shmat(g->segment.shmid, NULL, 0);
  g->segment.readOnly = False;
  XShmAttach(g->x, &g->segment);
  XSync(g->x, False);
  shmctl(g->segment.shmid, IPC_RMID, NULL); /* gone once both sides detach */
}

/* The display now, as 0xRRGGBB pixels row by row into `pixels`; 0 when the grab failed. */
static int grab(struct Grabber* g, unsigned int* pixels) {
  XImage* image = g->shared;
  if (image != NULL && !XShmGetImage(g->x, g->root, image, 0, 0, AllPlanes)) return 0;
  if (image == NULL) image = XGetImage(g->x, g->root, 0, 0, (unsigned)g->width, (unsigned)g->height, AllPlanes, ZPixmap);
  if (image == NULL) return 0;
  for (int y = 0; y < g->height; ++y) {
    const unsigned int* row = (const unsigned int*)(image->data + (size_t)y * image->bytes_per_line);
    for (int i = 0; i < g->width; ++i)
      pixels[(size_t)y * g->width + i] = (image->bits_per_pixel == 32 ? row[i] : XGetPixel(image, i, y)) & 0xFFFFFF;
  }
  if (image != g->shared) XDestroyImage(image);
  return 1;
}

/* Grabs every 2 ms until more than `least` pixels of the display differ from `before` (NULL:
   from black); the milliseconds since `start`, or -1 once `until` (seconds since `start`) has
   passed or `child` (if not 0) has ended. */
static double wait_for_change(struct Grabber* g, const unsigned int* before, size_t least, double start, double until,
                              pid_t child) {
  const size_t count = (size_t)g->width * g->height;
  unsigned int* now = malloc(count * sizeof *now);
  double result = -1;
  while (seconds() - start < until && result < 0) {
    size_t changed = 0;
    if (grab(g, now))
      for (size_t i = 0; i < count && changed <= least; ++i) changed += now[i] != (before ? before[i] : 0);
    if (changed > least) result = (seconds() - start) * 1000;
    if (result < 0 && child != 0 && waitpid(child, NULL, WNOHANG) == child) break;
    if (result < 0) usleep(2000);
  }
  free(now);
  return result;
}

static int first_frame(struct Grabber* g, char** program) {
  const double start = seconds();
  const pid_t child = fork();
  if (child == 0) {
    execvp(program[0], program);
    _exit(127);
  }
  const double ms = wait_for_change(g, NULL, (size_t)g->width * g->height / 100, start, 20, child);
  if (ms >= 0) printf("%.0f\n", ms);
  fflush(stdout);
  /* A program that asks before it ends on SIGTERM is stopped after a second. */
  kill(child, SIGTERM);
  for (int i = 0; i < 100 && waitpid(child, NULL, WNOHANG) != child; ++i) usleep(10000);
  kill(child, SIGKILL);
  waitpid(child, NULL, 0);
  return ms >= 0 ? 0 : 1;
}

/* The click goes through the XTest extension, loaded at run time (as xdotool uses it). */
static int click(struct Grabber* g, int x, int y) {
  void* xtest = dlopen("libXtst.so.6", RTLD_LAZY);
  int (*motion)(Display*, int, int, int, unsigned long) = xtest ? dlsym(xtest, "XTestFakeMotionEvent") : NULL;
  int (*button)(Display*, unsigned, Bool, unsigned long) = xtest ? dlsym(xtest, "XTestFakeButtonEvent") : NULL;
  if (motion == NULL || button == NULL) {
    fprintf(stderr, "frame_timer: no XTest library\n");
    return 2;
  }
  unsigned int* before = malloc((size_t)g->width * g->height * sizeof *before);
  motion(g->x, -1, x, y, 0);
  XSync(g->x, False);
  usleep(300000); /* the pointer's own move is shown and done with */
  grab(g, before);
  const double hold = 0.030;
  const double pressed = seconds();
  button(g->x, 1, True, 0);
  XSync(g->x, False);
  double ms = wait_for_change(g, before, 0, pressed, hold, 0); /* a program that acts on the press */
  const double wait = hold - (seconds() - pressed);
  if (wait > 0) usleep((useconds_t)(wait * 1e6));
  const double released = seconds();
  button(g->x, 1, False, 0);
  XSync(g->x, False);
  if (ms < 0) ms = wait_for_change(g, before, 0, pressed, 20, 0);
  free(before);
  if (ms >= 0) printf("%.1f %.1f\n", ms - (released - pressed) * 1000, ms);
  return ms >= 0 ? 0 : 1;
}

int main(int argc, char** argv) {
  const int firstMode = argc >= 3 && strcmp(argv[1], "first") == 0;
  const int clickMode = argc == 4 && strcmp(argv[1], "click") == 0;
  if (!firstMode && !clickMode) {
    fprintf(stderr, "usage: frame_timer first PROGRAM [ARGUMENT]... | frame_timer click X Y\n");
    return 2;
  }
  struct Grabber g;
  g.x = XOpenDisplay(NULL);
  if (g.x == NULL) {
    fprintf(stderr, "frame_timer: cannot open the display\n");
    return 2;
  }
  start_grabbing(&g);
  int status = 2;
  if (clickMode) {
    status = click(&g, atoi(argv[2]), atoi(argv[3]));
  } else {
    unsigned int* now = malloc((size_t)g.width * g.height * sizeof *now);
    int black = grab(&g, now);
    for (size_t i = 0; black && i < (size_t)g.width * g.height; ++i) black = now[i] == 0;
    free(now);
    if (black)
      status = first_frame(&g, argv + 2);
    else
      fprintf(stderr, "frame_timer: the display is not black before the start\n");
  }
  XCloseDisplay(g.x);
  return status;
}
