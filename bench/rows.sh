# SPDX-License-Identifier: GPL-3.0-or-later
# The rows of docs/performance.md's table, for the benchmark scripts to source: a figure's min /
# median / max, the peer's figure from the same run, the machine's load when it was measured,
# the target, and whether the median meets it.

table_header() {
  echo "| figure | min / median / max | peer, same run | load (1-min average) | target | met |"
  echo "| --- | --- | --- | --- | --- | --- |"
}

median() { sort -n | awk 'NF {v[++n] = $1} END {if (n) print v[int((n + 1) / 2)]}'; }

# spread UNIT < VALUES: "min / median / max UNIT (N runs)", or "none" without values.
spread() {
  sort -n | awk -v unit="$1" 'NF {v[++n] = $1}
    END {if (!n) print "none"; else printf "%s / %s / %s %s (%d runs)\n", v[1], v[int((n + 1) / 2)], v[n], unit, n}'
}

load_now() { echo "$(cut -d' ' -f1 /proc/loadavg) of $(nproc) cores"; }

# holds EXPRESSION: yes when the Python expression is true, else NO (also when a value is missing).
holds() { python3 -c "print('yes' if $1 else 'NO')" 2>/dev/null || echo NO; }

# row FIGURE SPREAD PEER TARGET MET
row() { echo "| $1 | $2 | $3 | $(load_now) | $4 | $5 |"; }
