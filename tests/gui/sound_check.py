#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What SDL's disk audio driver wrote: 16-bit mono samples, the speaker's square wave (its two
levels and silence) and the voice's words (any other value).

usage: sound_check.py voice-after-tune FILE SECONDS
  waits up to SECONDS for a tenth of a second of a word after the tune's last sample; says where
  each lies; status 0 when there is one and nothing but the tune sounds while the tune plays."""
import array
import sys
import time

RATE, LEVEL = 44100, 6000


def samples(path):
    data = array.array('h')
    with open(path, 'rb') as f:
        raw = f.read()
    data.frombytes(raw[:len(raw) // 2 * 2])
    return data


def square_wave(s):
    """The samples of the square wave: runs of one of its levels, long as a half wave is (a word
    meets a level now and then, but never holds it)."""
    found, run = [], 0
    for i, v in enumerate(s):
        run = run + 1 if v in (LEVEL, -LEVEL) and (run == 0 or v == s[i - 1]) else (1 if v in (LEVEL, -LEVEL) else 0)
        if run == 8:
            found.extend(range(i - 7, i + 1))
        elif run > 8:
            found.append(i)
    return found


def voice_after_tune(path, seconds):
    deadline = time.monotonic() + float(seconds)
    while True:
        s = samples(path)
        square = square_wave(s)
        after = [i for i, v in enumerate(s) if v not in (0, LEVEL, -LEVEL) and square and i > square[-1]]
        if len(after) >= RATE // 10:
            break
        if time.monotonic() > deadline:
            print(f'{len(square)} square-wave samples, {len(after)} others after them, in {len(s)}')
            return 1
        time.sleep(0.5)
    during = [i for i, v in enumerate(s) if v not in (0, LEVEL, -LEVEL) and square[0] <= i <= square[-1]]
    print(f'tune {square[0] / RATE:.3f} s to {square[-1] / RATE:.3f} s, '
          f'word {after[0] / RATE:.3f} s to {after[-1] / RATE:.3f} s, {len(during)} other samples during the tune')
    return 0 if not during else 1


if __name__ == '__main__':
    if len(sys.argv) == 4 and sys.argv[1] == 'voice-after-tune':
        sys.exit(voice_after_tune(sys.argv[2], sys.argv[3]))
    print(__doc__)
    sys.exit(2)
