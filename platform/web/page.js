// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web backend (an emscripten JavaScript library): the canvas and the
// buttons beside it, the clock, rests that input can end early, the lock state, the speaker and
// the voice through Web Audio, the print dialog, the gallery in the browser's storage, the page's
// texts in the program's language, and the test mode's script and results. The Settings window
// and its gate are settings_window.js and gate.js.
mergeInto(LibraryManager.library, {
  $Page__deps: ['webTranslated'],
  $Page: {
    canvas: null,
    context: null,
    source: null,
    sourceContext: null,
    image: null,
    locks: 0,
    audio: null,
    audioNext: 0,
    speakerSources: [],  // the speaker's sounds playing or to play
    wake: null,
    channel: null,
    replay: null,

    // The first key or tap may start sound: browsers allow it only from a user's action. Once
    // started, the speaker sleeps while nothing sounds, which an idle tab would pay for.
    soundUnlocked: false,
    soundSleep: 0,
    unlockSound: function () {
      if (Page.soundUnlocked) return;
      if (!Page.audio) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        try {
          Page.audio = new Context();
        } catch (e) {
          return;
        }
      }
      Page.audio.resume().then(function () {
        Page.soundUnlocked = true;
        Page.sleepSoundAfter(0.5);
      }, function () {});
    },

    // The voice: one language's words as one sound, fetched only when the voice speaks that
    // language, each word played from its place (voice/LANGUAGE.ogg and .json, made with the site).
    voice: null,         // {sound: AudioBuffer, words: {text: [start, length] in seconds}}
    voiceName: '',       // the language whose words are fetched
    voiceSources: [],    // the word playing and any word waiting to follow it
    voiceEnd: 0,         // when they end, on the sound's clock

    loadVoice: function (name) {
      return fetch('voice/' + name + '.json').then(function (r) {
        if (!r.ok) throw new Error(r.status);
        return r.json();
      }).then(function (index) {
        return fetch('voice/' + name + '.ogg').then(function (r) {
          if (!r.ok) throw new Error(r.status);
          return r.arrayBuffer();
        }).then(function (data) {
          // Decoded apart from the speaker's context, which exists only after the first key.
          return new OfflineAudioContext(1, 1, 48000).decodeAudioData(data);
        }).then(function (sound) {
          Page.voice = {sound: sound, words: index.words};
        });
      });
    },

    // When the speaker's sounds and the words started so far have ended, on the sound's clock.
    soundsEnd: function () {
      return Math.max(Page.audioNext, Page.voiceEnd);
    },

    // Plays a sound (or the part of it from `offset`, `length` long) at `at` on the sound's
    // clock, and lets the sound rest half a second after all that is playing has ended.
    play: function (buffer, at, offset, length) {
      var a = Page.audio, source = a.createBufferSource();
      source.buffer = buffer;
      source.connect(a.destination);
      source.start(at, offset, length);
      if (a.state === 'suspended') a.resume();
      Page.sleepSoundAfter(Page.soundsEnd() - a.currentTime + 0.5);
      return source;
    },

    sleepSoundAfter: function (seconds) {
      clearTimeout(Page.soundSleep);
      Page.soundSleep = setTimeout(function () {
        Page.audio.suspend();
      }, seconds * 1000);
    },

    // A text of the page in the program's language, looked up by the program.
    translated: function (english) {
      var top = stackSave();
      var text = UTF8ToString(_webTranslated(allocateUTF8OnStack(english)));
      stackRestore(top);
      return text;
    },

    // A 640 x 350 frame from the program's memory into the source canvas.
    takeFrame: function (pixels) {
      Page.image.data.set(HEAPU8.subarray(pixels, pixels + 640 * 350 * 4));
      Page.sourceContext.putImageData(Page.image, 0, 0);
    },

    // A canvas holding 0xRRGGBB pixels from the program's memory.
    pictureCanvas: function (rgb, width, height) {
      var canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      var context = canvas.getContext('2d'), image = context.createImageData(width, height), data = image.data;
      for (var i = 0, from = rgb >> 2; i < width * height; ++i) {
        var p = HEAPU32[from + i];
        data[4 * i] = p >>> 16 & 255;
        data[4 * i + 1] = p >>> 8 & 255;
        data[4 * i + 2] = p & 255;
        data[4 * i + 3] = 255;
      }
      context.putImageData(image, 0, 0);
      return canvas;
    },

    pictureUrl: function (rgb, width, height) {
      return Page.pictureCanvas(rgb, width, height).toDataURL('image/png');
    },

    // The gallery's pictures in the browser's storage (IndexedDB), named as on the desktop:
    // LETTER-YYYYMMDD-HHMMSS.png, a later one of the same second with -2, -3 ...
    store: null,
    openStore: function () {
      if (!Page.store) Page.store = Stores.pictures();
      return Page.store;
    },

    // Changed: a picture kept waits in localStorage, which takes it at once, until IndexedDB has
    // it; so one kept as the page goes away (a reload, a closed tab) is stored at the next start.
    // Storage that is full says so in one line on the page; play goes on.
    waitingKey: 'zinnaby-waiting-pictures',
    waiting: function () {
      try {
        return JSON.parse(localStorage.getItem(Page.waitingKey)) || [];
      } catch (e) {
        return [];
      }
    },
    setWaiting: function (pictures) {
      try {
        if (pictures.length > 0)
          localStorage.setItem(Page.waitingKey, JSON.stringify(pictures));
        else
          localStorage.removeItem(Page.waitingKey);
        return true;
      } catch (e) {
        return false;
      }
    },
    // The picture has been stored, or cannot be: it waits no longer.
    doneWaiting: function (picture) {
      Page.setWaiting(Page.waiting().filter(function (p) {
        return p.kept !== picture.kept;
      }));
    },

    // Each picture on its way into the storage, so that a restart can wait for it.
    keeping: [],

    keep: function (letter, png, child) {
      var two = function (n) {
        return (n < 10 ? '0' : '') + n;
      };
      var d = new Date();
      var stamp = letter + '-' + d.getFullYear() + two(d.getMonth() + 1) + two(d.getDate()) + '-' + two(d.getHours()) +
          two(d.getMinutes()) + two(d.getSeconds());
      var picture = {stamp: stamp, kept: Date.now() + Math.random(), png: png, child: child};
      if (child) Page.child = child;
      Page.setWaiting(Page.waiting().concat([picture]));  // with no room to wait, it goes straight on
      return Page.storeKept(picture);
    },

    storeWaiting: function () {
      Page.waiting().forEach(Page.storeKept);
    },

    // Into IndexedDB as STAMP.png, a later one of the same second as STAMP-2.png, -3 ...; a
    // picture found there already (stored just before the page went) is not stored twice. The
    // promise is settled once it is stored or cannot be.
    storeKept: function (picture) {
      var bytes = atob(picture.png.slice(picture.png.indexOf(',') + 1)), data = new Uint8Array(bytes.length);
      for (var i = 0; i < bytes.length; ++i) data[i] = bytes.charCodeAt(i);
      var blob = new Blob([data], {type: 'image/png'});
      return new Promise(function (settled) {
        var finish = function (error) {
          if (error)
            Page.cannotStore(picture, error);
          else
            Page.doneWaiting(picture);
          settled();
        };
        var add = function (db, copy) {
          var name = picture.stamp + (copy > 1 ? '-' + copy : '') + '.png';
          var transaction = db.transaction('pictures', 'readwrite'), pictures = transaction.objectStore('pictures');
          var request = pictures.add({name: name, kept: picture.kept, picture: blob, child: picture.child || ''});
          var added = false;
          request.onsuccess = function () {
            added = true;
          };
          request.onerror = function (e) {
            if (request.error.name !== 'ConstraintError') return;  // the transaction ends with it
            e.preventDefault();  // the name is taken: by this picture, or by another one
            pictures.get(name).onsuccess = function (found) {
              if (copy < 100 && !(found.target.result && found.target.result.kept === picture.kept))
                add(db, copy + 1);
              else
                finish();
            };
          };
          transaction.oncomplete = function () {
            if (added) finish();
          };
          transaction.onabort = function () {
            finish(transaction.error || new Error('the storage gave up'));
          };
        };
        Page.openStore().then(function (db) {
          add(db, 1);
        }, finish);
      });
    },

    // A full storage is said in one line on the page, and the picture waits no longer; after
    // other trouble it waits for the next start.
    cannotStore: function (picture, error) {
      if (error.name !== 'QuotaExceededError') {
        console.warn('zinnaby: ' + Page.translated('the gallery cannot keep pictures here: %s').replace('%s', error));
        return;
      }
      Page.doneWaiting(picture);
      var line = document.getElementById('no-room');
      line.textContent = Page.translated('There is no room left to keep pictures in this browser.');
      line.hidden = false;
    },

    // The gallery's window: every picture kept, newest first, each to download or delete; in a
    // class one child's at a time, the child playing last first.
    shownUrls: [],
    child: '',
    showGallery: function () {
      var dialog = document.getElementById('gallery'), list = document.getElementById('gallery-list');
      Page.openStore().then(function (db) {
        var request = db.transaction('pictures').objectStore('pictures').getAll();
        request.onsuccess = function () {
          Page.shownUrls.forEach(URL.revokeObjectURL);
          Page.shownUrls = [];
          list.textContent = '';
          var children = [], choice = document.getElementById('gallery-child');
          request.result.forEach(function (p) {
            if (p.child && children.indexOf(p.child) < 0) children.push(p.child);
          });
          if (choice.options.length !== children.length + 1 || !choice.value) {
            var shown = choice.value || Page.child;
            choice.textContent = '';
            choice.add(new Option(Page.translated('Everyone'), ''));
            children.sort().forEach(function (name) {
              choice.add(new Option(name, name));
            });
            choice.value = children.indexOf(shown) >= 0 ? shown : '';
          }
          choice.hidden = children.length === 0;
          var pictures = request.result.filter(function (p) {
            return !choice.value || p.child === choice.value;
          }).sort(function (a, b) {
            return b.kept - a.kept;
          });
          document.getElementById('gallery-empty').hidden = pictures.length > 0;
          pictures.forEach(function (kept) {
            list.appendChild(Page.galleryItem(db, kept));
          });
          if (!dialog.open) dialog.showModal();
        };
      });
    },

    galleryItem: function (db, kept) {
      var url = URL.createObjectURL(kept.picture);
      Page.shownUrls.push(url);
      var item = document.createElement('figure'), image = document.createElement('img');
      image.src = url;
      image.alt = kept.name;
      var caption = document.createElement('figcaption'), download = document.createElement('a');
      download.href = url;
      download.download = kept.name;
      download.textContent = Page.translated('Download');
      var remove = document.createElement('button');
      remove.type = 'button';
      remove.textContent = Page.translated('Delete');
      remove.onclick = function () {
        // TRANSLATORS: %s is the picture's file name.
        if (!window.confirm(Page.translated('Delete %s?').replace('%s', kept.name))) return;
        db.transaction('pictures', 'readwrite').objectStore('pictures').delete(kept.name).onsuccess = Page.showGallery;
      };
      caption.append(kept.name + ' ', download, ' ', remove);
      item.append(image, caption);
      return item;
    },

    // The room the screen may take, in CSS pixels: the window less a strip for the page's buttons,
    // along the right when that leaves the screen larger, else along the bottom. The buttons are
    // measured in a row, in one layout: a column of them is as wide as the widest.
    screenRoom: function () {
      var tools = document.getElementById('tools'), width = window.innerWidth, height = window.innerHeight;
      var rim = 12;  // the buttons' distance from the window's edge, and from the screen
      tools.className = '';
      var high = tools.offsetHeight + rim, across = rim;
      for (var i = 0; i < tools.children.length; ++i) across = Math.max(across, tools.children[i].offsetWidth + rim);
      var besideHeight = Math.min((width - across) * 3 / 4, height), belowHeight = Math.min(width * 3 / 4, height - high);
      if (besideHeight > belowHeight) {
        tools.className = 'down';
        return [width - across, height];
      }
      return [width, height - high];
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

  pageStart__deps: ['$Page', '$SettingsWindow'],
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
    var gallery = document.getElementById('gallery'), settings = document.getElementById('settings');
    document.getElementById('gallery-open').addEventListener('click', Page.showGallery);
    document.getElementById('gallery-child').addEventListener('change', Page.showGallery);
    // Changed: Help and Sound are F1 and F2 for a child without a keyboard; the focus goes back to
    // the page, so that a key pressed afterwards is the program's, not the button's.
    [['help-key', 'F1'], ['sound-key', 'F2']].forEach(function (button) {
      var element = document.getElementById(button[0]);
      element.addEventListener('click', function () {
        element.blur();
        var top = stackSave();
        Module['_webPressKey'](allocateUTF8OnStack(button[1]));
        stackRestore(top);
      });
    });
    document.getElementById('gallery-close').addEventListener('click', function () {
      gallery.close();
    });
    SettingsWindow.start();
    // html5.h key events do not carry the lock state: read it before they are handled. Keys
    // typed in the gallery's or the settings' window are its own.
    window.addEventListener('keydown', function (e) {
      if (gallery.open || settings.open) {
        e.stopImmediatePropagation();
        return;
      }
      Page.locks = (e.getModifierState('NumLock') ? 1 : 0) | (e.getModifierState('CapsLock') ? 2 : 0);
      Page.unlockSound();
    }, true);
    // Changed: a tap outside the canvas (on the page's buttons) makes mouse events after its touch
    // events: they are the finger's, not a mouse's, and never reach the program, so that its
    // pointer stays hidden under a finger.
    var touched = -Infinity;
    window.addEventListener('touchend', function () {
      touched = performance.now();
    }, true);
    ['mousedown', 'mouseup', 'mousemove'].forEach(function (type) {
      window.addEventListener(type, function (e) {
        var byFinger = e.sourceCapabilities ? e.sourceCapabilities.firesTouchEvents : performance.now() - touched < 1000;
        if (byFinger) e.stopImmediatePropagation();
      }, true);
    });
    ['mousedown', 'touchend'].forEach(function (type) {
      window.addEventListener(type, Page.unlockSound, true);
    });
    Page.canvas.addEventListener('contextmenu', function (e) {
      e.preventDefault();
    });
    Page.storeWaiting();  // pictures kept as the page went last time
    // Changed: a picture left by the page (a reload, a closed tab, a hidden tab) is kept as when
    // the child leaves it in the program; it used to be lost.
    var left = function () {
      Module['_zinnabyKeepPicture']();
    };
    window.addEventListener('pagehide', left);
    document.addEventListener('visibilitychange', function () {
      if (document.visibilityState === 'hidden') left();
    });
    if (Module.replay) {
      Page.replay = Module.replay;
      Page.replay.shots = {};
      Page.replay.printed = [];
      Page.replay.sounds = [];
    }
  },

  pageLanguages: function () {
    var asked = navigator.languages || [navigator.language || ''];
    return allocateUTF8(asked.map(function (code) {
      return code.replace('-', '_');
    }).join(':'));
  },

  pageLoadLanguage__deps: ['$FS'],
  pageLoadLanguage: function (language, folder) {
    var code = UTF8ToString(language), into = UTF8ToString(folder);
    document.documentElement.lang = code.replace('_', '-');
    if (code === 'en') return;
    Asyncify.handleSleep(function (wakeUp) {
      fetch('languages/' + code + '.mo').then(function (response) {
        if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
        return response.arrayBuffer();
      }).then(function (bytes) {
        FS.mkdirTree(into);
        FS.writeFile(into + '/' + code + '.mo', new Uint8Array(bytes));
      }).catch(function (error) {
        console.warn('zinnaby: languages/' + code + '.mo: ' + error);
      }).finally(wakeUp);
    });
  },

  pageAwaitPicture__deps: ['$FS'],
  pageAwaitPicture: function (file) {
    var name = UTF8ToString(file);
    Asyncify.handleSleep(function (wakeUp) {
      var coming = Module.pictures[name];
      delete Module.pictures[name];
      if (!coming) return wakeUp();  // at once, without a rest
      coming.then(function (bytes) {
        if (bytes) FS.writeFile(name, new Uint8Array(bytes));
        wakeUp();
      });
    });
  },

  pageShowTexts__deps: ['$Page', '$SettingsWindow'],
  pageShowTexts: function () {
    var show = function (id, text, title) {
      var element = document.getElementById(id);
      element.textContent = text;
      if (title) element.title = title;
    };
    var name = function (id, text) {
      var element = document.getElementById(id);
      element.setAttribute('aria-label', text);
      element.title = text;
    };
    // TRANSLATORS: the name of the page's button that opens the help box (the key F1), for a
    // screen reader and as its tooltip; the button shows a question mark.
    name('help-key', Page.translated('Help'));
    // TRANSLATORS: the name of the page's button that turns the tunes and the voice off and on (the
    // key F2), for a screen reader and as its tooltip; the button shows a loudspeaker.
    name('sound-key', Page.translated('Sound'));
    show('settings-open', Page.translated('Settings'), Page.translated('Settings, for a grown-up'));
    show('gallery-open', Page.translated('Pictures'), Page.translated('The pictures kept so far'));
    show('full-screen', Page.translated('Full screen'), Page.translated('Full screen'));
    show('gallery-title', Page.translated('Pictures'));
    show('gallery-close', Page.translated('Close'));
    show('gallery-empty', Page.translated('No pictures yet. A coloured picture is kept here when you go on to ' +
                                          'another letter, clear it or end Zinnaby.'));
    show('ended', Page.translated('Goodbye! Reload the page to play again.'));
    SettingsWindow.showTexts();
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

  pageWindowSize__deps: ['$Page'],
  pageWindowSize: function (width, height) {
    var ratio = window.devicePixelRatio || 1, room = Page.screenRoom();
    HEAP32[width >> 2] = Math.round(room[0] * ratio);
    HEAP32[height >> 2] = Math.round(room[1] * ratio);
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
      Page.canvas.style.visibility = 'visible';  // with the page's buttons: the page comes whole
      document.getElementById('tools').hidden = false;
      Module.firstFrameShown();  // the other pictures may come now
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
    return Page.soundUnlocked ? Page.audio.sampleRate : 0;
  },

  pageSound__deps: ['$Page'],
  pageSound: function (samples, count, rate) {
    var a = Page.audio, buffer = a.createBuffer(1, count, rate), data = buffer.getChannelData(0);
    for (var i = 0, base = samples >> 1; i < count; ++i) data[i] = HEAP16[base + i] / 32768;
    // After what is still playing, but never in the past: time missed in a hidden tab is not
    // played back in a rush.
    var at = Math.max(a.currentTime, Page.audioNext);
    Page.audioNext = at + count / rate;
    var source = Page.play(buffer, at);
    Page.speakerSources.push(source);
    source.onended = function () {
      Page.speakerSources = Page.speakerSources.filter(function (s) {
        return s !== source;
      });
    };
  },

  pageStopSpeaker__deps: ['$Page'],
  pageStopSpeaker: function () {
    Page.speakerSources.forEach(function (source) {
      source.stop();
    });
    Page.speakerSources = [];
    if (Page.audio) Page.audioNext = Page.audio.currentTime;
  },

  pageVoiceLoad__deps: ['$Page'],
  pageVoiceLoad: function (language) {
    var name = UTF8ToString(language);
    if (Page.voiceName === name) return;  // the program started again: the words are there, or coming
    Page.voiceName = name;
    Page.loadVoice(name).catch(function () {
      console.warn('zinnaby: no voice for the language ' + name + '; the words stay silent');
    });
  },

  pageSay__deps: ['$Page'],
  pageSay: function (text, afterWordBefore) {
    var voice = Page.voice, word = voice && voice.words[UTF8ToString(text)];
    if (!word || !Page.soundUnlocked) return;  // silent until the words are there and sound may play
    var a = Page.audio;
    if (!afterWordBefore) {  // a new word ends the one before
      Page.voiceSources.forEach(function (source) {
        source.stop();
      });
      Page.voiceSources = [];
      Page.voiceEnd = 0;
    }
    // After the speaker's tune, whose end the program waited for, and after the word before when
    // it is to follow that.
    var at = Math.max(a.currentTime, Page.soundsEnd());
    Page.voiceEnd = at + word[1];
    Page.voiceSources.push(Page.play(voice.sound, at, word[0], word[1]));
  },

  pagePaperIsLetter: function () {
    return /-(US|CA|MX|PH)$/i.test(navigator.language || '') ? 1 : 0;
  },

  pagePrintStart: function (width, height) {
    var sheet = document.getElementById('print-page');
    sheet.textContent = '';
    sheet.style.width = width + 'pt';
    sheet.style.height = height + 'pt';
    document.getElementById('print-size').textContent = '@page { size: ' + width + 'pt ' + height + 'pt; margin: 0; }';
  },

  pagePrintLine: function (text, x, baseline, size) {
    var line = document.createElement('div');
    line.className = 'print-line';
    line.textContent = UTF8ToString(text);
    line.style.left = x + 'pt';
    line.style.top = baseline + 'pt';
    line.style.fontSize = size + 'pt';
    document.getElementById('print-page').appendChild(line);
  },

  pagePrintImage__deps: ['$Page'],
  pagePrintImage: function (rgb, width, height, x, y, shownWidth, shownHeight, frame) {
    var image = document.createElement('img');
    image.src = Page.pictureUrl(rgb, width, height);
    image.style.left = x + 'pt';
    image.style.top = y + 'pt';
    image.style.width = shownWidth + 'pt';
    image.style.height = shownHeight + 'pt';
    if (frame > 0) image.style.outline = frame + 'pt solid #000';
    image.onload = function () {
      window.print();
    };
    document.getElementById('print-page').appendChild(image);
  },

  pageKeepPicture__deps: ['$Page'],
  pageKeepPicture: function (rgb, width, height, letter, child) {
    // At once: the page may be going.
    Page.keeping.push(Page.keep(String.fromCharCode(letter), Page.pictureUrl(rgb, width, height), UTF8ToString(child)));
  },

  // A teacher's pack as files: the maker's puzzles (make.js keeps them in the database
  // zinnaby-puzzles) in a folder of their own, or the site's example pack as its zip. Without
  // them the letters are Zinnaby's own.
  pageLoadPack__deps: ['$FS'],
  pageLoadPack: function (name, folder) {
    var pack = UTF8ToString(name), into = UTF8ToString(folder);
    Asyncify.handleSleep(function (wakeUp) {
      var loaded = pack === 'browser' ? Stores.puzzles().then(Stores.all).then(function (puzzles) {
        FS.mkdirTree(into + '/browser');
        puzzles.forEach(function (p) {
          FS.writeFile(into + '/browser/' + p.letter + '.png', new Uint8Array(p.png));
          FS.writeFile(into + '/browser/' + p.letter + '.dots', p.dots);
        });
      }) : pack === 'example' ? fetch('puzzles/example.zip').then(function (response) {
        if (!response.ok) throw new Error(response.status);
        return response.arrayBuffer();
      }).then(function (bytes) {
        FS.mkdirTree(into);
        FS.writeFile(into + '/example.zip', new Uint8Array(bytes));
      }) : Promise.resolve();
      loaded.catch(function () {}).then(wakeUp);
    });
  },

  // Each thing told is a line of its own in the live region, so that a screen reader says every
  // one, also two told at once or the same words twice; the last few stay.
  // The times of the last hour's prints, kept in the site's storage as the desktop keeps them in
  // a file: null when the storage cannot be read, a 0 from the keeping when it cannot be written.
  pageKeptPrints: function () {
    try {
      return allocateUTF8(localStorage.getItem('zinnaby-prints') || '');
    } catch (e) {
      return 0;
    }
  },
  pageKeepPrints: function (text) {
    try {
      localStorage.setItem('zinnaby-prints', UTF8ToString(text));
      return 1;
    } catch (e) {
      return 0;
    }
  },

  pageTell: function (text) {
    var region = document.getElementById('told'), line = document.createElement('p');
    line.textContent = UTF8ToString(text);
    region.appendChild(line);
    while (region.childElementCount > 5) region.firstElementChild.remove();
  },

  pageEnded: function (exitCode, startsAgain) {
    Module.exitCode = exitCode;
    Module.ends = (Module.ends || 0) + 1;
    if (!Module.replay && !startsAgain) document.getElementById('ended').hidden = false;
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
