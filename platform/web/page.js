// The page's side of the web backend (an emscripten JavaScript library): the canvas, the clock,
// rests that input can end early, the lock state, the speaker through Web Audio, the print
// dialog, and the test mode's script and results.
mergeInto(LibraryManager.library, {
  $Page: {
    canvas: null,
    context: null,
    source: null,
    sourceContext: null,
    image: null,
    locks: 0,
    audio: null,
    audioNext: 0,
    wake: null,
    channel: null,
    replay: null,

    // The first key or tap may start sound: browsers allow it only from a user's action.
    unlockSound: function () {
      if (!Page.audio) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        try {
          Page.audio = new Context();
        } catch (e) {
          return;
        }
      }
      if (Page.audio.state === 'suspended') Page.audio.resume();
    },

    // A 640 x 350 frame from the program's memory into the source canvas.
    takeFrame: function (pixels) {
      Page.image.data.set(HEAPU8.subarray(pixels, pixels + 640 * 350 * 4));
      Page.sourceContext.putImageData(Page.image, 0, 0);
    },

    // The visible canvas read back at one pixel per screen pixel.
    readCanvas: function () {
      var c = Page.canvas, timesX = c.width / 640, timesY = c.height / 350;
      var all = Page.context.getImageData(0, 0, c.width, c.height).data;
      var out = new Uint8Array(640 * 350 * 4);
      for (var y = 0; y < 350; ++y)
        for (var x = 0; x < 640; ++x) {
          var from = ((y * timesY) * c.width + x * timesX) * 4, to = (y * 640 + x) * 4;
          out[to] = all[from];
          out[to + 1] = all[from + 1];
          out[to + 2] = all[from + 2];
          out[to + 3] = all[from + 3];
        }
      return out;
    },
  },

  pageStart__deps: ['$Page'],
  pageStart: function () {
    Page.canvas = document.getElementById('screen');
    Page.context = Page.canvas.getContext('2d', {alpha: false});
    Page.source = document.createElement('canvas');
    Page.source.width = 640;
    Page.source.height = 350;
    Page.sourceContext = Page.source.getContext('2d');
    Page.image = Page.sourceContext.createImageData(640, 350);
    Page.channel = new MessageChannel();
    Page.channel.port1.onmessage = function () {
      if (Page.wake) Page.wake();
    };
    // html5.h key events do not carry the lock state: read it before they are handled.
    window.addEventListener('keydown', function (e) {
      Page.locks = (e.getModifierState('NumLock') ? 1 : 0) | (e.getModifierState('CapsLock') ? 2 : 0);
      Page.unlockSound();
    }, true);
    ['mousedown', 'touchend'].forEach(function (type) {
      window.addEventListener(type, Page.unlockSound, true);
    });
    Page.canvas.addEventListener('contextmenu', function (e) {
      e.preventDefault();
    });
    if (Module.replay) {
      Page.replay = Module.replay;
      Page.replay.shots = {};
      Page.replay.printed = [];
      Page.replay.sounds = [];
    }
  },

  pageNow: function () {
    return performance.now();
  },

  pageTimeOfDay: function () {
    var d = new Date();
    return d.getHours() * 3600 + d.getMinutes() * 60 + d.getSeconds() + d.getMilliseconds() / 1000;
  },

  pageRest__deps: ['$Page'],
  pageRest: function (milliseconds) {
    Asyncify.handleSleep(function (wakeUp) {
      var timer = 0;
      Page.wake = function () {
        Page.wake = null;
        clearTimeout(timer);
        wakeUp();
      };
      // A message comes round at once, where a timer would be held back to 4 ms.
      if (milliseconds > 0)
        timer = setTimeout(Page.wake, milliseconds);
      else
        Page.channel.port2.postMessage(0);
    });
  },

  pageWake__deps: ['$Page'],
  pageWake: function () {
    // Called from an event handler inside the program: the rest ends once the handler is done.
    if (Page.wake) Promise.resolve().then(function () {
      if (Page.wake) Page.wake();
    });
  },

  pageLocks__deps: ['$Page'],
  pageLocks: function () {
    return Page.locks;
  },

  pageWindowSize: function (width, height) {
    var ratio = window.devicePixelRatio || 1;
    HEAP32[width >> 2] = Math.round(window.innerWidth * ratio);
    HEAP32[height >> 2] = Math.round(window.innerHeight * ratio);
    return ratio;
  },

  pagePlaceCanvas__deps: ['$Page'],
  pagePlaceCanvas: function (x, y, width, height, ratio, timesX, timesY) {
    var c = Page.canvas;
    if (c.width !== 640 * timesX) c.width = 640 * timesX;
    if (c.height !== 350 * timesY) c.height = 350 * timesY;
    c.style.left = x / ratio + 'px';
    c.style.top = y / ratio + 'px';
    c.style.width = width / ratio + 'px';
    c.style.height = height / ratio + 'px';
  },

  pagePresent__deps: ['$Page'],
  pagePresent: function (pixels) {
    Page.takeFrame(pixels);
    // Whole-number blocks; the browser smooths only their edges on the way to the box.
    Page.context.imageSmoothingEnabled = false;
    Page.context.drawImage(Page.source, 0, 0, Page.canvas.width, Page.canvas.height);
    if (!Module.firstFrame) {
      Module.firstFrame = performance.now();
      Page.canvas.style.visibility = 'visible';
    }
  },

  pageToggleFullScreen: function () {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (document.documentElement.requestFullscreen) {
      document.documentElement.requestFullscreen();
    }
  },

  pageSoundRate__deps: ['$Page'],
  pageSoundRate: function () {
    return Page.audio && Page.audio.state === 'running' ? Page.audio.sampleRate : 0;
  },

  pageSound__deps: ['$Page'],
  pageSound: function (samples, count, rate) {
    var a = Page.audio, buffer = a.createBuffer(1, count, rate), data = buffer.getChannelData(0);
    for (var i = 0, base = samples >> 1; i < count; ++i) data[i] = HEAP16[base + i] / 32768;
    var source = a.createBufferSource();
    source.buffer = buffer;
    source.connect(a.destination);
    // After what is still playing, but never in the past: time missed in a hidden tab is not
    // played back in a rush.
    var at = Math.max(a.currentTime, Page.audioNext);
    source.start(at);
    Page.audioNext = at + count / rate;
  },

  pagePrint__deps: ['$Page'],
  pagePrint: function (pixels) {
    Page.takeFrame(pixels);
    // The whole screen turned a quarter turn clockwise, as the raster streams print it.
    var turned = document.createElement('canvas');
    turned.width = 350;
    turned.height = 640;
    var t = turned.getContext('2d');
    t.translate(350, 0);
    t.rotate(Math.PI / 2);
    t.drawImage(Page.source, 0, 0);
    var page = document.getElementById('print-page');
    page.onload = function () {
      page.onload = null;
      window.print();
    };
    page.src = turned.toDataURL('image/png');
  },

  pageEnded: function (exitCode) {
    Module.exitCode = exitCode;
    if (!Module.replay) document.getElementById('ended').hidden = false;
  },

  pageReplayCount__deps: ['$Page'],
  pageReplayCount: function () {
    return Page.replay ? Page.replay.events.length : 0;
  },

  pageReplayClock__deps: ['$Page'],
  pageReplayClock: function () {
    return Page.replay.clock;
  },

  pageReplayEnd__deps: ['$Page'],
  pageReplayEnd: function () {
    return Page.replay.end;
  },

  pageReplayEvent__deps: ['$Page'],
  pageReplayEvent: function (index, fields) {
    var e = Page.replay.events[index];
    for (var i = 0; i < 5; ++i) HEAP32[(fields >> 2) + i] = typeof e[i + 1] === 'number' ? e[i + 1] : 0;
    return e[0];
  },

  pageReplayShot__deps: ['$Page'],
  pageReplayShot: function (index, pointerShown, x, y) {
    Page.replay.shots[Page.replay.events[index][2]] = {
      pixels: Page.readCanvas(),
      pointer: pointerShown ? [x, y] : null,
    };
  },

  pageReplayPrinted__deps: ['$Page'],
  pageReplayPrinted: function (bytes, count) {
    Page.replay.printed.push(HEAPU8.slice(bytes, bytes + count));
  },

  pageReplaySound__deps: ['$Page'],
  pageReplaySound: function (text) {
    Page.replay.sounds.push(UTF8ToString(text));
  },
});
