// SPDX-License-Identifier: GPL-3.0-or-later
// The site's databases in the browser's storage (IndexedDB), as the game and the puzzle maker
// share them: the gallery's pictures, and the puzzles the maker saved, which the game reads.
var Stores = {
  // A database of one store of records, each found by its `key`; made the first time it is opened.
  open: function (name, store, key) {
    return new Promise(function (resolve, reject) {
      var request = indexedDB.open(name, 1);
      request.onupgradeneeded = function () {
        request.result.createObjectStore(store, {keyPath: key});
      };
      request.onsuccess = function () {
        resolve(request.result);
      };
      request.onerror = function () {
        reject(request.error);
      };
    });
  },

  // The gallery: {name: 'A-20261224-101500.png', kept, picture, child}.
  pictures: function () {
    return Stores.open('zinnaby', 'pictures', 'name');
  },

  // The maker's puzzles: {letter, png, dots}.
  puzzles: function () {
    return Stores.open('zinnaby-puzzles', 'letters', 'letter');
  },

  // Every record of the database's one store.
  all: function (db) {
    return new Promise(function (resolve, reject) {
      var request = db.transaction(db.objectStoreNames[0]).objectStore(db.objectStoreNames[0]).getAll();
      request.onsuccess = function () {
        resolve(request.result);
      };
      request.onerror = function () {
        reject(request.error);
      };
    });
  },
};
