#!/usr/bin/env bash
# Start-up time of Lensor under Wine: from its start to its overlay being
# shown, beside the same time for a plain program that only opens one
# full-screen window (the pattern window helper). Both are started from
# inside Wine by tests/e2e/StartupProbe.exe, as the host client starts
# Lensor, alternately (each first in every other round) in one Wine session
# after one discarded round each, with the Wine desktop kept alive by a
# small window, as the user's desktop is. Prints every time, the best and
# the median and their ratios, then the libraries Lensor has loaded when its
# overlay is shown. Needs a Wine session (scripts/lib/wine-session.sh).
#   bench/startup_bench.sh [rounds]      default 15
#   LENSOR_EXE, PATTERN_EXE, PROBE_EXE: the programs (default: the win32 build)
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
ROUNDS=${1:-15}
LENSOR_EXE=${LENSOR_EXE:-$ROOT/build/win32/lensor/Lensor.exe}
PATTERN_EXE=${PATTERN_EXE:-$ROOT/build/win32/tests/e2e/PatternWindow.exe}
PROBE_EXE=${PROBE_EXE:-$ROOT/build/win32/tests/e2e/StartupProbe.exe}
: "${DISPLAY:?run inside a Wine session}" "${WINEPREFIX:?run inside a Wine session}"

WORK=$(mktemp -d /tmp/ko-startup.XXXXXX)
PIDS=()
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$WORK"
}
trap cleanup EXIT
# Lensor makes its config folder beside itself: give it a folder of its own,
# with the libcurl it loads from there.
cp "$LENSOR_EXE" "$WORK/Lensor.exe"
cp "$(dirname "$LENSOR_EXE")/KoCurl.dll" "$WORK/"
LENSOR=$(winepath -w "$WORK/Lensor.exe" 2>/dev/null)
PATTERN=$(winepath -w "$PATTERN_EXE" 2>/dev/null)
LENSOR_TITLE='Lensor 截图'

# Appends to the named array the milliseconds from the start of the program
# to its window with the title being shown; nothing when it did not show.
# The pause lets the desktop settle after the program measured before.
time_to_window() {  # array title program arguments...
  local -n times=$1
  local ms
  sleep 0.2
  ms=$(timeout 30 wine "$PROBE_EXE" time "${@:2}" 2>/dev/null | tr -d '\r') && times+=("$ms")
}

# "best median" of the numbers.
best_median() { printf '%s\n' "$@" | sort -n | awk '{v[NR]=$1} END {print v[1], v[int((NR + 1) / 2)]}'; }

read -r WIDTH HEIGHT < <(xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print d[1], d[2]}')
wine "$PATTERN_EXE" 0 0 1 1 Keeper >/dev/null 2>&1 &
PIDS+=("$!")
for _ in $(seq 200); do
  xdotool search --onlyvisible --name '^Keeper$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Keeper$' >/dev/null 2>&1 || { echo "startup_bench: the keeper window did not appear" >&2; exit 1; }

warmup=()
time_to_window warmup Baseline "$PATTERN" 0 0 "$WIDTH" "$HEIGHT" Baseline
time_to_window warmup "$LENSOR_TITLE" "$LENSOR" userID=10001
plain=() lensor=()
time_plain() { time_to_window plain Baseline "$PATTERN" 0 0 "$WIDTH" "$HEIGHT" Baseline; }
time_lensor() { time_to_window lensor "$LENSOR_TITLE" "$LENSOR" userID=10001; }
# Each goes first in every other round: neither always follows the other.
for round in $(seq "$ROUNDS"); do
  if [ $((round % 2)) -eq 1 ]; then time_plain; time_lensor; else time_lensor; time_plain; fi
done
[ ${#plain[@]} -gt 0 ] && [ ${#lensor[@]} -gt 0 ] || { echo "startup: no window appeared" >&2; exit 1; }

read -r pb pm < <(best_median "${plain[@]}")
read -r lb lm < <(best_median "${lensor[@]}")
echo "full-screen window: ${plain[*]} ms (best $pb, median $pm)"
echo "Lensor overlay:     ${lensor[*]} ms (best $lb, median $lm)"
awk -v lb="$lb" -v pb="$pb" -v lm="$lm" -v pm="$pm" 'BEGIN {
  printf "startup ratio Lensor / plain window: best %.2f, median %.2f (target: median at most 1.3)\n", lb / pb, lm / pm }'
# The two runs of a round share the machine's load of the moment.
if [ ${#plain[@]} -eq ${#lensor[@]} ]; then
  read -r _ rm < <(best_median $(for i in "${!plain[@]}"; do awk -v l="${lensor[$i]}" -v p="${plain[$i]}" 'BEGIN {printf "%.3f\n", l / p}'; done))
  echo "median of the rounds' ratios: $rm"
fi
echo "libraries loaded when the overlay is shown:"
timeout 60 wine "$PROBE_EXE" modules "$LENSOR_TITLE" "$LENSOR" userID=10001 2>/dev/null | tr -d '\r' | awk '!seen[$0]++' | paste -sd ' ' -
