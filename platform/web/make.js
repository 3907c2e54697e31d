// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle maker's page. The picture is made into the game's page by the program itself
// (maker.wasm), which also says where the game puts each dot and whether the game can use the
// puzzle; a photo from a camera comes as JPEG, and the browser turns it into the PNG the game
// reads. Saved puzzles stay in the browser's storage (the database zinnaby-puzzles), which the
// game reads at its start; a pack goes out as a zip of the same files a teacher writes by hand.
var Page = {
  // A text of the page in the family's language, looked up by the program.
  translated: function (english) {
    var asked = allocateUTF8(english);
    var text = UTF8ToString(Module['_makerTranslated'](asked));
    Module['_free'](asked);
    return text;
  },
};

var Maker = {
  picture: null,  // {png: Uint8Array, width, height, fit: [left, top, width, height]}
  dots: [],       // [x, y] in the picture's own pixels, in joining order
  dragging: -1,   // the dot being moved
  settingsKey: 'zinnaby-settings',
  Width: 403, Height: 287,  // the letter picture the game shows, frame included

  element: function (id) {
    return document.getElementById(id);
  },

  // The program's answer to a call with some bytes, as JSON.
  withBytes: function (bytes, call) {
    var at = Module['_malloc'](Math.max(1, bytes.length));
    HEAPU8.set(bytes, at);
    var answer = call(at, bytes.length);
    Module['_free'](at);
    return answer;
  },

  say: function (text, fault) {
    var status = Maker.element('status');
    status.textContent = text;
    status.className = fault ? 'fault' : '';
  },

  storedLines: function () {
    try {
      return localStorage.getItem(Maker.settingsKey) || '';
    } catch (e) {
      return '';
    }
  },

  // The family's language, as the game chooses it, with its texts fetched for the page.
  chooseLanguage: function () {
    var lines = Maker.storedLines(), address = new URLSearchParams(location.search).get('lang');
    if (address) lines += '\nlang = ' + address.replace(/[\r\n#]/g, '') + '\n';
    var browser = (navigator.languages || [navigator.language || '']).map(function (code) {
      return code.replace('-', '_');
    }).join(':');
    var a = allocateUTF8(lines), b = allocateUTF8(browser);
    var code = UTF8ToString(Module['_makerLanguage'](a, b));
    Module['_free'](a);
    Module['_free'](b);
    document.documentElement.lang = code.replace('_', '-');
    if (code === 'en') return Promise.resolve();
    return fetch('languages/' + code + '.mo').then(function (r) {
      if (!r.ok) throw new Error(r.status);
      return r.arrayBuffer();
    }).then(function (bytes) {
      FS.mkdirTree('/languages');
      FS.writeFile('/languages/' + code + '.mo', new Uint8Array(bytes));
      var folder = allocateUTF8('/languages');
      Module['_makerUseLanguages'](folder);
      Module['_free'](folder);
    }).catch(function (error) {
      console.warn('zinnaby: languages/' + code + '.mo: ' + error);
    });
  },

  showTexts: function () {
    var show = function (id, text) {
      Maker.element(id).textContent = text;
    };
    show('title', Page.translated('Make your own puzzle'));
    show('intro', Page.translated('Choose a picture, then tap the dots in the order the child joins them. ' +
                                  'Drag a dot to move it.'));
    show('choose', Page.translated('Choose a picture'));
    show('camera', Page.translated('Take a photo'));
    show('letter-label', Page.translated('Letter'));
    show('undo', Page.translated('Undo the last dot'));
    show('save', Page.translated('Save for the game'));
    show('export', Page.translated('Export a .zip'));
    show('import', Page.translated('Import a .zip'));
    show('play', Page.translated('Play'));
    document.title = Page.translated('Make your own puzzle') + ' - Zinnaby';
    var letter = Maker.element('letter');
    for (var c = 65; c <= 90; ++c) letter.add(new Option(String.fromCharCode(c)));
  },

  // The picture as the game shows it, with the dots where the game puts them and the lines the
  // child will draw; the canvas is at the screen's 4:3 look.
  draw: function () {
    var canvas = Maker.element('preview'), context = canvas.getContext('2d');
    context.fillStyle = '#fff';
    context.fillRect(0, 0, canvas.width, canvas.height);
    if (!Maker.picture) return;
    var image = context.createImageData(Maker.Width, Maker.Height);
    image.data.set(HEAPU8.subarray(Module['_makerPixels'](), Module['_makerPixels']() + Maker.Width * Maker.Height * 4));
    var source = document.createElement('canvas');
    source.width = Maker.Width;
    source.height = Maker.Height;
    source.getContext('2d').putImageData(image, 0, 0);
    context.imageSmoothingEnabled = false;
    context.drawImage(source, 0, 0, canvas.width, canvas.height);
    var sx = canvas.width / Maker.Width, sy = canvas.height / Maker.Height;
    var centres = Maker.dots.map(function (dot) {
      var at = Module['_makerDotOnScreen'](dot[0], dot[1]);  // the hit square's corner on the screen
      return [((at >> 16) - 27 + 4.5) * sx, ((at & 0xFFFF) - 22 + 4.5) * sy];
    });
    context.strokeStyle = '#888';
    context.setLineDash([6, 4]);
    context.beginPath();
    centres.forEach(function (c, k) {
      if (k === 0) context.moveTo(c[0], c[1]); else context.lineTo(c[0], c[1]);
    });
    context.stroke();
    context.setLineDash([]);
    context.font = 'bold 18px sans-serif';
    centres.forEach(function (c, k) {
      context.fillStyle = k === Maker.dragging ? '#c00' : '#000';
      context.beginPath();
      context.ellipse(c[0], c[1], 9, 9, 0, 0, 2 * Math.PI);
      context.fill();
      context.fillStyle = '#fff';
      context.fillRect(c[0] + 11, c[1] - 20, k >= 9 ? 24 : 13, 19);
      context.fillStyle = '#00a';
      context.fillText(String(k + 1), c[0] + 12, c[1] - 4);
    });
  },

  // The picture's own pixel under a point of the canvas, or null off the picture.
  picturePixel: function (event) {
    var canvas = Maker.element('preview'), box = canvas.getBoundingClientRect(), fit = Maker.picture.fit;
    var ax = (event.clientX - box.left) * Maker.Width / box.width - 1;
    var ay = (event.clientY - box.top) * Maker.Height / box.height - 1;
    var x = Math.floor((ax - fit[0]) * Maker.picture.width / fit[2]), y = Math.floor((ay - fit[1]) * Maker.picture.height / fit[3]);
    if (x < 0 || y < 0 || x >= Maker.picture.width || y >= Maker.picture.height) return null;
    return [x, y];
  },

  // The dot within a finger's reach of the point, or -1.
  dotNear: function (event) {
    var canvas = Maker.element('preview'), box = canvas.getBoundingClientRect();
    var near = -1, best = 24 * 24;
    Maker.dots.forEach(function (dot, k) {
      var at = Module['_makerDotOnScreen'](dot[0], dot[1]);
      var x = box.left + ((at >> 16) - 27 + 4.5) * box.width / Maker.Width;
      var y = box.top + ((at & 0xFFFF) - 22 + 4.5) * box.height / Maker.Height;
      var d = (x - event.clientX) * (x - event.clientX) + (y - event.clientY) * (y - event.clientY);
      if (d < best) best = d, near = k;
    });
    return near;
  },

  press: function (event) {
    if (!Maker.picture) return;
    event.preventDefault();
    Maker.element('preview').setPointerCapture(event.pointerId);
    Maker.dragging = Maker.dotNear(event);
    if (Maker.dragging >= 0) return Maker.draw();
    var at = Maker.picturePixel(event);
    if (!at) return;
    if (Maker.dots.length >= 50) return Maker.say(Page.translated('A puzzle has at most 50 dots.'), true);
    Maker.dots.push(at);
    Maker.dirty();
  },

  move: function (event) {
    if (Maker.dragging < 0) return;
    var at = Maker.picturePixel(event);
    if (at) Maker.dots[Maker.dragging] = at;
    Maker.draw();
  },

  lift: function () {
    if (Maker.dragging < 0) return;
    Maker.dragging = -1;
    Maker.dirty();
  },

  // The puzzle being made drawn anew, and how many dots it has so far said.
  dirty: function () {
    Maker.draw();
    // TRANSLATORS: %s is how many dots the puzzle has so far.
    Maker.say(Page.translated('Dots: %s').replace('%s', Maker.dots.length));
  },

  dotsText: function () {
    return '# ' + Maker.element('letter').value + '\n' + Maker.dots.map(function (d) {
      return d[0] + ' ' + d[1];
    }).join('\n') + '\n';
  },

  // A picture chosen or photographed: PNG as it is, anything else (a camera's JPEG) drawn by the
  // browser and turned into PNG, no larger than the game needs to show it sharply.
  choose: function (file) {
    if (!file) return;
    var asPng = file.type === 'image/png' ? file.arrayBuffer() : createImageBitmap(file).then(function (bitmap) {
      var scale = Math.min(1, 1600 / Math.max(bitmap.width, bitmap.height));
      var canvas = document.createElement('canvas');
      canvas.width = Math.max(1, Math.round(bitmap.width * scale));
      canvas.height = Math.max(1, Math.round(bitmap.height * scale));
      canvas.getContext('2d').drawImage(bitmap, 0, 0, canvas.width, canvas.height);
      return new Promise(function (done) {
        canvas.toBlob(done, 'image/png');
      }).then(function (blob) {
        return blob.arrayBuffer();
      });
    });
    asPng.then(function (buffer) {
      Maker.usePicture(new Uint8Array(buffer), []);
    }).catch(function () {
      Maker.say(Page.translated('This picture cannot be read.'), true);
    });
  },

  usePicture: function (png, dots) {
    var answer = JSON.parse(UTF8ToString(Maker.withBytes(png, Module['_makerShowPicture'])));
    if (answer.fault) return Maker.say(Page.translated('This picture cannot be read.') + ' (' + answer.fault + ')', true);
    Maker.picture = {png: png, width: answer.width, height: answer.height, fit: answer.fit};
    Maker.dots = dots;
    Maker.dirty();
    if (!answer.outline) Maker.say(Page.translated('This picture has no lines that keep the colours apart.'), true);
  },

  // The saved puzzles: {letter, png, dots} in the database the game reads.
  saved: function () {
    return Stores.puzzles().then(Stores.all);
  },

  // What the game would make of these files: {usable, faults}.
  check: function (letter, png, dots) {
    var text = allocateUTF8(dots);
    var answer = JSON.parse(UTF8ToString(Maker.withBytes(png, function (at, size) {
      return Module['_makerCheck'](at, size, text, letter.charCodeAt(0));
    })));
    Module['_free'](text);
    return answer;
  },

  // Into the store, and the game told to play the puzzles made here.
  store: function (puzzles) {
    return Stores.puzzles().then(function (db) {
      return new Promise(function (resolve, reject) {
        var transaction = db.transaction('letters', 'readwrite');
        puzzles.forEach(function (p) {
          transaction.objectStore('letters').put(p);
        });
        transaction.oncomplete = resolve;
        transaction.onabort = function () {
          reject(transaction.error);
        };
      });
    }).then(function () {
      var lines = Maker.storedLines().split('\n').filter(function (line) {
        return !/^\s*puzzles\s*=/.test(line) && line.trim() !== '';
      });
      lines.push('puzzles = browser');
      localStorage.setItem(Maker.settingsKey, lines.join('\n') + '\n');
    });
  },

  save: function () {
    if (!Maker.picture) return Maker.say(Page.translated('Choose a picture first.'), true);
    var letter = Maker.element('letter').value, dots = Maker.dotsText();
    if (Maker.dots.length < 2) return Maker.say(Page.translated('Tap at least 2 dots.'), true);
    var answer = Maker.check(letter, Maker.picture.png, dots);
    if (!answer.usable) return Maker.say(answer.faults.join('\n'), true);
    Maker.store([{letter: letter, png: Maker.picture.png, dots: dots}]).then(function () {
      // TRANSLATORS: %s is the letter whose puzzle was saved.
      Maker.say(Page.translated('Saved: the game plays this puzzle for %s.').replace('%s', letter));
    }, function (error) {
      Maker.say(Page.translated('This browser does not let the page keep puzzles.') + ' (' + error + ')', true);
    });
  },

  // A zip of stored entries: a local header and the bytes of each file, then the directory.
  zip: function (files) {
    var crcTable = [];
    for (var n = 0; n < 256; ++n) {
      var c = n;
      for (var k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
      crcTable[n] = c >>> 0;
    }
    var crc = function (bytes) {
      var c = 0xFFFFFFFF;
      for (var i = 0; i < bytes.length; ++i) c = crcTable[(c ^ bytes[i]) & 255] ^ (c >>> 8);
      return (c ^ 0xFFFFFFFF) >>> 0;
    };
    var parts = [], directory = [], offset = 0;
    var header = function (size) {
      var view = new DataView(new ArrayBuffer(size));
      return view;
    };
    files.forEach(function (file) {
      var name = new TextEncoder().encode(file.name), sum = crc(file.bytes), local = header(30);
      [[0, 0x04034b50, 4], [4, 20, 2], [14, sum, 4], [18, file.bytes.length, 4], [22, file.bytes.length, 4],
       [26, name.length, 2]].forEach(function (f) {
        if (f[2] === 4) local.setUint32(f[0], f[1], true); else local.setUint16(f[0], f[1], true);
      });
      var entry = header(46);
      [[0, 0x02014b50, 4], [4, 20, 2], [6, 20, 2], [16, sum, 4], [20, file.bytes.length, 4], [24, file.bytes.length, 4],
       [28, name.length, 2], [42, offset, 4]].forEach(function (f) {
        if (f[2] === 4) entry.setUint32(f[0], f[1], true); else entry.setUint16(f[0], f[1], true);
      });
      parts.push(local.buffer, name, file.bytes);
      directory.push(entry.buffer, name);
      offset += 30 + name.length + file.bytes.length;
    });
    var size = directory.reduce(function (total, part) {
      return total + part.byteLength;
    }, 0);
    var end = header(22);
    end.setUint32(0, 0x06054b50, true);
    end.setUint16(8, files.length, true);
    end.setUint16(10, files.length, true);
    end.setUint32(12, size, true);
    end.setUint32(16, offset, true);
    return new Blob(parts.concat(directory, [end.buffer]), {type: 'application/zip'});
  },

  exportPack: function () {
    Maker.saved().then(function (puzzles) {
      if (puzzles.length === 0) return Maker.say(Page.translated('No puzzles saved yet.'), true);
      var files = [];
      puzzles.forEach(function (p) {
        files.push({name: p.letter + '.png', bytes: new Uint8Array(p.png)});
        files.push({name: p.letter + '.dots', bytes: new TextEncoder().encode(p.dots)});
      });
      var link = document.createElement('a');
      link.href = URL.createObjectURL(Maker.zip(files));
      link.download = 'puzzles.zip';
      document.body.appendChild(link);
      link.click();
      link.remove();
    });
  },

  // A zip pack read by the program: each letter with both its files, checked as the game checks
  // them, is saved; each fault is told.
  importPack: function (file) {
    if (!file) return;
    file.arrayBuffer().then(function (buffer) {
      var answer = JSON.parse(UTF8ToString(Maker.withBytes(new Uint8Array(buffer), Module['_makerReadZip'])));
      if (answer.fault) return Maker.say(file.name + ' ' + answer.fault, true);
      var files = {}, faults = [];
      answer.files.forEach(function (entry, index) {
        var name = entry[0].replace(/^[^/]*\//, '');
        if (entry[1]) return faults.push(entry[0] + ' ' + entry[1]);
        var at = Module['_makerZipFile'](index);
        files[name] = HEAPU8.slice(at, at + Module['_makerZipFileSize'](index));
      });
      var puzzles = [];
      for (var c = 65; c <= 90; ++c) {
        var letter = String.fromCharCode(c), png = files[letter + '.png'], dots = files[letter + '.dots'];
        if (!png || !dots) continue;
        var text = new TextDecoder().decode(dots), answer = Maker.check(letter, png, text);
        faults = faults.concat(answer.faults);
        if (answer.usable) puzzles.push({letter: letter, png: png, dots: text});
      }
      return Maker.store(puzzles).then(function () {
        // TRANSLATORS: %s is how many puzzles an imported pack brought.
        var line = Page.translated('Puzzles imported: %s').replace('%s', puzzles.length);
        if (puzzles.length > 0) Maker.show(puzzles[0]);
        Maker.say([line].concat(faults).join('\n'), faults.length > 0);
      });
    });
  },

  // A saved puzzle back in the maker, to change it.
  show: function (puzzle) {
    Maker.element('letter').value = puzzle.letter;
    var dots = puzzle.dots.split('\n').map(function (line) {
      return line.replace(/#.*/, '').trim().split(/\s+/).map(Number);
    }).filter(function (d) {
      return d.length === 2 && !isNaN(d[0]) && !isNaN(d[1]);
    });
    Maker.usePicture(new Uint8Array(puzzle.png), dots);
  },

  start: function () {
    Maker.chooseLanguage().then(function () {
      Maker.showTexts();
      var preview = Maker.element('preview');
      preview.addEventListener('pointerdown', Maker.press);
      preview.addEventListener('pointermove', Maker.move);
      preview.addEventListener('pointerup', Maker.lift);
      preview.addEventListener('pointercancel', Maker.lift);
      ['choose-file', 'camera-file'].forEach(function (id) {
        Maker.element(id).addEventListener('change', function (e) {
          Maker.choose(e.target.files[0]);
          e.target.value = '';
        });
      });
      Maker.element('import-file').addEventListener('change', function (e) {
        Maker.importPack(e.target.files[0]);
        e.target.value = '';
      });
      Maker.element('undo').addEventListener('click', function () {
        Maker.dots.pop();
        Maker.dirty();
      });
      Maker.element('save').addEventListener('click', Maker.save);
      Maker.element('export').addEventListener('click', Maker.exportPack);
      Maker.element('letter').addEventListener('change', function () {
        var letter = Maker.element('letter').value;
        Maker.saved().then(function (puzzles) {
          puzzles.forEach(function (p) {
            if (p.letter === letter) Maker.show(p);
          });
        });
      });
      Maker.draw();
      document.body.dataset.ready = 'yes';
    });
  },
};

var Module = {onRuntimeInitialized: Maker.start};
