// SPDX-License-Identifier: GPL-3.0-or-later
// The Settings window, for a grown-up (an emscripten JavaScript library): behind the gate, every
// setting a browser can use, a row each in plain words with its answers to choose from, the
// preset for the youngest first. What it saves is kept in the browser's storage; a change of a
// setting the program reads as it uses it counts at once, any other starts the program anew. The
// site's own file (zinnaby.conf) gives the defaults below the window's, and the settings its
// `locked` line names are shown as it holds them, which nothing here changes; the address's
// settings count for their visit, each row saying what the address asked and whether it was refused.
mergeInto(LibraryManager.library, {
  $SettingsWindow__deps: ['$Page', '$Gate'],
  $SettingsWindow: {
    storageKey: 'zinnaby-settings',
    rows: null,
    siteLines: '',   // the site's own file, once it has come
    shownLines: '',  // the kept settings the program has now

    table: function () {
      if (!SettingsWindow.rows) SettingsWindow.rows = JSON.parse(UTF8ToString(Module['_zinnabySettingTable']()));
      return SettingsWindow.rows;
    },

    storedLines: function () {
      try {
        return localStorage.getItem(SettingsWindow.storageKey) || '';
      } catch (e) {
        return '';
      }
    },

    // "name = value" lines as {name: value}.
    parseLines: function (text) {
      var values = {};
      text.split('\n').forEach(function (line) {
        var found = /^\s*([a-z-]+)\s*=\s*(.*?)\s*$/.exec(line.replace(/#.*/, ''));
        if (found) values[found[1]] = found[2];
      });
      return values;
    },

    // A settings file's line; a value cannot end it or start a comment.
    settingLine: function (name, value) {
      return name + ' = ' + value.replace(/[\r\n#]/g, ' ') + '\n';
    },

    // The address's settings (?name=value&...) as [name, value] pairs.
    addressPairs: function () {
      var pairs = [];
      new URLSearchParams(location.search).forEach(function (value, name) {
        if (name !== 'replay') pairs.push([name, value]);
      });
      return pairs;
    },

    usable: function (name, value) {
      var top = stackSave();
      var usable = Module['_zinnabySettingUsable'](allocateUTF8OnStack(name), allocateUTF8OnStack(value));
      stackRestore(top);
      return usable === 1;
    },

    input: function (row) {
      return document.getElementById('setting-' + row.name);
    },

    // A row's value unless the window sets it: the site's file's, else the program's default, else
    // the value the preset for the youngest gives it when that is chosen; always the site's
    // file's when it locks the row.
    below: function (row) {
      if (row.locked) return row.held;
      var site = SettingsWindow.parseLines(SettingsWindow.siteLines)[row.name];
      var value = site !== undefined && SettingsWindow.usable(row.name, site) ? site : row.default;
      SettingsWindow.table().forEach(function (preset) {
        if (row.name in preset.presets && SettingsWindow.input(preset).value === 'on') value = preset.presets[row.name];
      });
      return value;
    },

    wordsOf: function (row, value) {
      var choice = row.values.find(function (v) {
        return v[0] === value;
      });
      return choice ? choice[1] : value;
    },

    open: function () {
      var dialog = document.getElementById('settings');
      document.getElementById('settings-gate').hidden = false;
      document.getElementById('settings-form').hidden = true;
      dialog.classList.remove('rows');
      dialog.showModal();
      Gate.open(SettingsWindow.show);
    },

    show: function () {
      SettingsWindow.fill(SettingsWindow.parseLines(SettingsWindow.storedLines()));
      document.getElementById('settings-problem').hidden = true;
      document.getElementById('settings-gate').hidden = true;
      document.getElementById('settings-form').hidden = false;
      document.getElementById('settings').classList.add('rows');
      document.getElementById('settings-list').scrollTop = 0;
      SettingsWindow.input(SettingsWindow.table()[0]).focus();
    },

    // One row a setting, each a label around its words and its control: a list of its answers, or
    // a field. `values` are the settings the window keeps; the others show what holds below it.
    fill: function (values) {
      var list = document.getElementById('settings-list');
      list.textContent = '';
      SettingsWindow.table().forEach(function (row) {
        var input;
        if (row.values.length) {
          input = document.createElement('select');
          var choices = row.byName ? row.values.slice(1).sort(function (a, b) {
            return a[1].localeCompare(b[1]);
          }) : row.values;
          if (row.byName) choices.unshift(row.values[0]);
          choices.forEach(function (choice) {
            input.add(new Option(choice[1], choice[0]));
          });
        } else {
          input = document.createElement('input');
          input.type = 'text';
          input.inputMode = /^[0-9.]+$/.test(row.default) ? 'decimal' : 'text';  // a number's field, a number pad
          input.placeholder = row.placeholder;
          input.autocomplete = 'off';
        }
        input.id = 'setting-' + row.name;
        input.disabled = row.locked;
        input.dataset.given = row.name in values && !row.locked ? 'yes' : '';
        input.addEventListener('change', function () {
          input.dataset.given = 'yes';
          SettingsWindow.followPresets();
        });
        var label = document.createElement('label'), words = document.createElement('span');
        label.className = 'setting';
        label.id = 'row-' + row.name;
        words.className = 'setting-words';
        var text = document.createElement('span');
        text.textContent = row.label + (row.live ? '' : ' \u21bb');
        words.append(text);
        // TRANSLATORS: below a setting of the Settings window that the site's own settings file
        // locks; %s is that file, zinnaby.conf.
        var locked = Page.translated('Locked by this site\'s %s: it holds for everyone who plays here.');
        var notes = {explained: row.explained, locked: row.locked ? locked.replace('%s', 'zinnaby.conf') : ''};
        ['explained', 'locked', 'address', 'problem'].forEach(function (kind) {
          var line = document.createElement('small');
          line.className = 'setting-' + kind;
          line.textContent = notes[kind] || '';
          line.hidden = !line.textContent;
          words.append(line);
        });
        label.append(words, input);
        list.appendChild(label);
      });
      SettingsWindow.table().forEach(function (row) {
        var input = SettingsWindow.input(row);
        input.value = row.name in values && !row.locked ? values[row.name] : SettingsWindow.below(row);
      });
      var restart = document.createElement('p');
      restart.id = 'settings-restart';
      restart.textContent = Page.translated('A change of a setting marked %s starts Zinnaby again; the picture ' +
                                            'being coloured is kept in Pictures first.').replace('%s', '\u21bb');
      list.appendChild(restart);
      SettingsWindow.tellAddress();
    },

    // A row the window does not set follows the preset for the youngest as it is chosen.
    followPresets: function () {
      SettingsWindow.table().forEach(function (row) {
        var input = SettingsWindow.input(row);
        if (!input.dataset.given) input.value = SettingsWindow.below(row);
      });
    },

    note: function (row, kind, text) {
      var line = document.querySelector('#row-' + row.name + ' .setting-' + kind);
      line.textContent = text;
      line.hidden = !text;
    },

    // Beside each row the address gave a value: that it counts for this visit, or that it was
    // refused, as it would loosen a limit a grown-up set. A locked row says why already.
    tellAddress: function () {
      SettingsWindow.addressPairs().forEach(function (pair) {
        var row = SettingsWindow.table().find(function (r) {
          return r.name === pair[0];
        });
        if (!row) return;
        var top = stackSave();
        var outcome = Module['_zinnabyAddressSetting'](allocateUTF8OnStack(pair[0]), allocateUTF8OnStack(pair[1]));
        stackRestore(top);
        var words = SettingsWindow.wordsOf(row, pair[1]);
        if (outcome === 0)
          // TRANSLATORS: beside a row of the Settings window; %s is the row's answer (Yes, 5).
          SettingsWindow.note(row, 'address', Page.translated('For this visit the page\'s address sets: %s.').replace('%s', words));
        else if (outcome === 1)
          SettingsWindow.note(row, 'address', Page.translated('The page\'s address asked for %s, which this limit ' +
                                                              'does not allow: it can only be made stricter.').replace('%s', words));
      });
    },

    // The window's settings as settings-file lines, each one that differs from what holds below it;
    // none for a locked row.
    formLines: function () {
      return SettingsWindow.table().map(function (row) {
        var value = SettingsWindow.input(row).value.trim();
        return row.locked || value === '' || value === SettingsWindow.below(row) ? '' :
            SettingsWindow.settingLine(row.name, value);
      }).join('');
    },

    // Each value that cannot be used is said beside its row, and nothing is kept; else the lines
    // are kept and put in force.
    save: function (e) {
      e.preventDefault();
      var refused = SettingsWindow.table().filter(function (row) {
        var value = SettingsWindow.input(row).value.trim();
        var usable = row.locked || value === '' || SettingsWindow.usable(row.name, value);
        // TRANSLATORS: beside a row of the Settings window; %s says what is allowed.
        SettingsWindow.note(row, 'problem', usable ? '' : Page.translated('This cannot be used. Allowed: %s.').replace('%s', row.allowed));
        return !usable;
      });
      var problem = document.getElementById('settings-problem');
      problem.hidden = true;
      if (refused.length) return SettingsWindow.input(refused[0]).focus();
      var lines = SettingsWindow.formLines();
      try {
        localStorage.setItem(SettingsWindow.storageKey, lines);
      } catch (error) {
        problem.textContent = Page.translated('This browser does not let the page keep settings.');
        problem.hidden = false;
        return;
      }
      var before = SettingsWindow.parseLines(SettingsWindow.shownLines), after = SettingsWindow.parseLines(lines);
      document.getElementById('settings').close();
      var restart = SettingsWindow.table().some(function (row) {
        return !row.live && before[row.name] !== after[row.name];
      });
      SettingsWindow.shownLines = lines;
      if (!restart) return Module['_zinnabyApplySettings']();
      // The picture being coloured goes to the gallery, then the program starts anew.
      Module['_zinnabyKeepPicture']();
      var reload = function () {
        location.reload();
      };
      Promise.all(Page.keeping).then(reload, reload);
    },

    // Listens to the window's buttons; keys typed in it are its own.
    start: function () {
      var dialog = document.getElementById('settings');
      SettingsWindow.shownLines = SettingsWindow.storedLines();
      document.getElementById('settings-open').addEventListener('click', SettingsWindow.open);
      document.getElementById('settings-gate').addEventListener('submit', Gate.answer);
      document.getElementById('settings-form').addEventListener('submit', SettingsWindow.save);
      document.getElementById('settings-defaults').addEventListener('click', function () {
        SettingsWindow.fill({});
      });
      document.querySelectorAll('.settings-close').forEach(function (button) {
        button.addEventListener('click', function () {
          dialog.close();
        });
      });
      dialog.addEventListener('close', Gate.close);
    },

    showTexts: function () {
      var show = function (id, text) {
        document.getElementById(id).textContent = text;
      };
      show('gate-title', Page.translated('For a grown-up'));
      show('gate-wrong', Page.translated('That is not it. Here is another one.'));
      show('gate-ok', Page.translated('OK'));
      show('settings-title', Page.translated('Settings'));
      show('settings-save', Page.translated('Save'));
      show('settings-defaults', Page.translated('Defaults'));
      show('settings-maker', Page.translated('Make your own puzzles'));
      document.querySelectorAll('.settings-close').forEach(function (button) {
        button.textContent = Page.translated('Cancel');
      });
    },
  },

  pageSettingsText__deps: ['$SettingsWindow'],
  pageSettingsText: function () {
    return allocateUTF8(SettingsWindow.addressPairs().map(function (pair) {
      return SettingsWindow.settingLine(pair[0], pair[1]);
    }).join(''));
  },

  // The test mode plays as the replay tool does, which reads no settings files.
  pageStoredSettingsText__deps: ['$SettingsWindow'],
  pageStoredSettingsText: function () {
    return allocateUTF8(Module.replay ? '' : SettingsWindow.storedLines());
  },

  pageAwaitSiteSettings__deps: ['$SettingsWindow'],
  pageAwaitSiteSettings: function () {
    Asyncify.handleSleep(function (wakeUp) {
      Module.siteSettings.then(function (text) {
        SettingsWindow.siteLines = Module.replay ? '' : text;
        wakeUp();
      });
    });
  },

  pageSiteSettingsText__deps: ['$SettingsWindow'],
  pageSiteSettingsText: function () {
    return allocateUTF8(SettingsWindow.siteLines);
  },
});
