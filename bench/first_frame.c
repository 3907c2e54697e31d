/* first_frame PROGRAM [ARGUMENT]...: starts the program and prints the milliseconds from its exec
   to the first grab of the whole X display ($DISPLAY) that is not all black, grabbed every 2 ms
   (XGetImage, through shared memory where the server offers it); then ends the program with
   SIGTERM (SIGKILL a second later). Exit status 1 when nothing showed within 20 s, 2 when it cannot measure. */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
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

/* Whether any pixel of the display shows something other than black. */
static int shows_something(struct Grabber* g) {
  XImage* image = g->shared;
  if (image != NULL && !XShmGetImage(g->x, g->root, image, 0, 0, AllPlanes)) return 0;
  if (image == NULL)
    image = XGetImage(g->x, g->root, 0, 0, (unsigned)g->width, (unsigned)g->height, AllPlanes, ZPixmap);
  if (image == NULL) return 0;
  int found = 0;
  for (int y = 0; y < g->height && !found; ++y) {
    const unsigned int* row = (const unsigned int*)(image->data + (size_t)y * image->bytes_per_line);
    for (int i = 0; i < g->width && !found; ++i)
      found = image->bits_per_pixel == 32 ? (row[i] & 0xFFFFFF) != 0 : XGetPixel(image, i, y) != 0;
  }
  if (image != g->shared) XDestroyImage(image);
  return found;
}

int main(int argc, char** argv) {
  if (argc < 2) {
    fprintf(stderr, "usage: first_frame PROGRAM [ARGUMENT]...\n");
    return 2;
  }
  struct Grabber g;
  g.x = XOpenDisplay(NULL);
  if (g.x == NULL) {
    fprintf(stderr, "first_frame: cannot open the display\n");
    return 2;
  }
  start_grabbing(&g);
  if (shows_something(&g)) {
    fprintf(stderr, "first_frame: the display is not black before the start\n");
    return 2;
  }
  const double start = seconds();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[1], argv + 1);
    _exit(127);
  }
  int status = 1;
  while (seconds() - start < 20) {
    if (shows_something(&g)) {
      printf("%.0f\n", (seconds() - start) * 1000);
      fflush(stdout);
      status = 0;
      break;
    }
    if (waitpid(child, NULL, WNOHANG) == child) break;
    usleep(2000);
  }
  /* A program that asks before it ends on SIGTERM is stopped after a second. */
  kill(child, SIGTERM);
  for (int i = 0; i < 100 && waitpid(child, NULL, WNOHANG) != child; ++i) usleep(10000);
  kill(child, SIGKILL);
  waitpid(child, NULL, 0);
  XCloseDisplay(g.x);
  return status;
}
