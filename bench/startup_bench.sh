#!/usr/bin/env bash
# Start-up time of Lensor under Wine: from starting "Lensor.exe userID=..."
# to its overlay being on screen, beside the same time for a plain program
# that only opens one full-screen window (the pattern window helper). Both
# run in the same Wine session, alternately, with the Wine desktop kept
# alive by a small window, as the user's desktop is. Prints the best and the
# median times and their ratios; on a busy machine the best times tell the
# programs' own cost. Needs a Wine session (scripts/lib/wine-session.sh).
#   bench/startup_bench.sh [rounds]      default 9
#   LENSOR_EXE, PATTERN_EXE: the programs (default: the win32 build)
set -uo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
ROUNDS=${1:-9}
LENSOR_EXE=${LENSOR_EXE:-$ROOT/build/win32/lensor/Lensor.exe}
PATTERN_EXE=${PATTERN_EXE:-$ROOT/build/win32/tests/e2e/PatternWindow.exe}
: "${DISPLAY:?run inside a Wine session}" "${WINEPREFIX:?run inside a Wine session}"

WORK=$(mktemp -d /tmp/ko-startup.XXXXXX)
PIDS=()
cleanup() {
  local pid
  for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$WORK"
}
trap cleanup EXIT
# Lensor makes its config folder beside itself: give it a folder of its own.
cp "$LENSOR_EXE" "$WORK/Lensor.exe"

now_ms() { date +%s%3N; }

# Appends to the named array the milliseconds from the start of the command
# to a visible window with the title (nothing on a time-out of 20 s), then
# ends the program.
time_to_window() {  # array title command...
  local -n times=$1
  local title=$2 start pid end
  shift 2
  start=$(now_ms)
  wine "$@" >/dev/null 2>&1 &
  pid=$!
  PIDS+=("$pid")
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    [ $(( $(now_ms) - start )) -ge 20000 ] && break
  done
  end=$(now_ms)
  [ $((end - start)) -lt 20000 ] && times+=($((end - start)))
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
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

plain=() lensor=()
for _ in $(seq "$ROUNDS"); do
  time_to_window plain Baseline "$PATTERN_EXE" 0 0 "$WIDTH" "$HEIGHT" Baseline
  time_to_window lensor 'Lensor 截图' "$WORK/Lensor.exe" userID=10001
done
[ ${#plain[@]} -gt 0 ] && [ ${#lensor[@]} -gt 0 ] || { echo "startup: no window appeared" >&2; exit 1; }

read -r pb pm < <(best_median "${plain[@]}")
read -r lb lm < <(best_median "${lensor[@]}")
echo "full-screen window: ${plain[*]} ms (best $pb, median $pm)"
echo "Lensor overlay:     ${lensor[*]} ms (best $lb, median $lm)"
awk -v lb="$lb" -v pb="$pb" -v lm="$lm" -v pm="$pm" 'BEGIN {
  printf "startup ratio Lensor / plain window: best %.2f, median %.2f (target at most 1.5)\n", lb / pb, lm / pm }'
