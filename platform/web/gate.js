// SPDX-License-Identifier: GPL-3.0-or-later
// The gate before the Settings window (an emscripten JavaScript library): a sum for a grown-up to
// type, by keyboard or with the number pad a touch screen shows. Its answers are spread evenly
// over a hundred numbers, so a guess is right one time in a hundred; from the third wrong answer
// on the gate rests, longer each time, and says for how long. The count of wrong answers and the
// rest are kept in the browser's storage, so that closing the window or reloading the page
// shortens nothing.
mergeInto(LibraryManager.library, {
  $Gate__deps: ['$Page'],
  $Gate: {
    Lowest: 50,          // the answers run from here,
    Answers: 100,        // so many of them, each as likely
    Addend: [10, 99],    // both numbers have two digits
    FreeWrong: 2,        // wrong answers before the gate rests
    FirstRest: 30000,    // milliseconds of the first rest, doubling each time
    LongestRest: 600000,
    Forgotten: 3600000,  // an hour without a wrong answer starts the count anew
    storageKey: 'zinnaby-gate',
    sum: [0, 0],
    passed: null,
    ticking: 0,

    // Two numbers whose sum is the answer: the answer first, evenly over its range, then the first
    // number among those that leave the second in range. `pick(n)` gives 0 to n - 1, each as likely.
    // Changed: the sum of two numbers from 10 to 20 was 30 one time in eleven, and a child who
    // typed 30 again and again opened the window within a few tries.
    draw: function (pick) {
      var answer = Gate.Lowest + pick(Gate.Answers), low = Math.max(Gate.Addend[0], answer - Gate.Addend[1]);
      var high = Math.min(Gate.Addend[1], answer - Gate.Addend[0]), first = low + pick(high - low + 1);
      return [first, answer - first];
    },

    // 0 to n - 1 from the browser's random numbers; one of the few highest values, which would
    // make some remainders likelier than others, is drawn again.
    pick: function (n) {
      var random = new Uint32Array(1), whole = Math.floor(4294967296 / n) * n;
      do crypto.getRandomValues(random); while (random[0] >= whole);
      return random[0] % n;
    },

    // The rest after this many wrong answers in a row, in milliseconds; 0 for none. Changed: the
    // gate took answers as fast as a child could mash keys.
    restAfter: function (wrong) {
      if (wrong <= Gate.FreeWrong) return 0;
      return Math.min(Gate.LongestRest, Gate.FirstRest * Math.pow(2, wrong - Gate.FreeWrong - 1));
    },

    // {wrong, last, until}: the wrong answers in a row, the time of the last, the end of the rest.
    state: function () {
      var kept = null;
      try {
        kept = JSON.parse(localStorage.getItem(Gate.storageKey));
      } catch (e) {
      }
      if (!kept || Date.now() - kept.last > Gate.Forgotten) return {wrong: 0, last: 0, until: 0};
      return kept;
    },

    keep: function (state) {
      try {
        localStorage.setItem(Gate.storageKey, JSON.stringify(state));
      } catch (e) {
      }
    },

    // Shows the gate; `passed` is called once the sum is answered.
    open: function (passed) {
      Gate.passed = passed;
      document.getElementById('gate-wrong').hidden = true;
      Gate.newSum();
      Gate.showRest();
      var answer = document.getElementById('gate-answer');
      if (!answer.disabled) answer.focus();
    },

    close: function () {
      clearInterval(Gate.ticking);
      Gate.ticking = 0;
    },

    newSum: function () {
      Gate.sum = Gate.draw(Gate.pick);
      // The two numbers stand in spans of their own wherever the language puts them.
      var question = document.getElementById('gate-question');
      question.textContent = '';
      Page.translated('What is %1$s + %2$s?').split(/(%[12]\$s)/).forEach(function (part) {
        var number = {'%1$s': 0, '%2$s': 1}[part];
        if (number === undefined) return question.append(part);
        var span = document.createElement('span');
        span.id = number === 0 ? 'gate-a' : 'gate-b';
        span.textContent = Gate.sum[number];
        question.append(span);
      });
      document.getElementById('gate-answer').value = '';
    },

    // While the gate rests, it asks nothing, says until when and takes no answer; then it asks again.
    showRest: function () {
      var left = Gate.state().until - Date.now(), resting = left > 0;
      var answer = document.getElementById('gate-answer'), line = document.getElementById('gate-rest');
      answer.disabled = document.getElementById('gate-ok').disabled = resting;
      document.getElementById('gate-ask').hidden = resting;
      line.hidden = !resting;
      if (resting) {
        document.getElementById('gate-wrong').hidden = true;
        var seconds = Math.ceil(left / 1000), clock = Math.floor(seconds / 60) + ':' + String(seconds % 60).padStart(2, '0');
        // TRANSLATORS: %s is the time left, in minutes and seconds (0:30, 10:00).
        line.textContent = Page.translated('Too many wrong answers. The next sum comes in %s.').replace('%s', clock);
        if (!Gate.ticking) Gate.ticking = setInterval(Gate.showRest, 250);
        return;
      }
      if (Gate.ticking) {
        Gate.close();
        answer.focus();
      }
    },

    answer: function (e) {
      e.preventDefault();
      if (Gate.state().until > Date.now()) return;
      if (document.getElementById('gate-answer').value.trim() === String(Gate.sum[0] + Gate.sum[1])) {
        Gate.keep({wrong: 0, last: 0, until: 0});
        Gate.close();
        return Gate.passed();
      }
      var state = Gate.state(), now = Date.now();
      state.wrong += 1;
      state.last = now;
      state.until = now + Gate.restAfter(state.wrong);
      Gate.keep(state);
      document.getElementById('gate-wrong').hidden = false;
      Gate.newSum();
      Gate.showRest();
    },
  },
});
