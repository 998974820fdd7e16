#!/usr/bin/env bash
# Lensor's start: the user identity is required, and a second start hands
# over to the running instance.
source "$(dirname "$0")/e2e.sh"
OVERLAY='Lensor 截图'
exe=$(e2e_install_lensor)

# Without "userID=" nothing appears and the process ends by itself.
e2e_start "$exe" token=1
pid=$E2E_PID
e2e_wait_exit "$pid" 10 || e2e_fail "Lensor without userID= did not end"
e2e_no_window_for "$OVERLAY" 1 || e2e_fail "Lensor without userID= showed the overlay"
[ ! -d "$(dirname "$exe")/config" ] || e2e_fail "Lensor without userID= made the config folder"

# With it, the overlay comes up and the config folder exists beside the program.
e2e_start "$exe" userID=42
first=$E2E_PID
overlay=$(e2e_wait_window "$OVERLAY" 20) || e2e_fail "the overlay did not appear"
[ -d "$(dirname "$exe")/config" ] || e2e_fail "no config folder beside the program"

# A second start ends within about a second (plus Wine's own start-up of
# about half a second); the first instance replaces its overlay.
sleep 1
start_ms=$(date +%s%3N)
e2e_start "$exe" userID=42
second=$E2E_PID
e2e_wait_exit "$second" 5 || e2e_fail "the second instance did not end"
elapsed=$(( $(date +%s%3N) - start_ms ))
[ "$elapsed" -lt 2000 ] || e2e_fail "the second instance took ${elapsed} ms to end"
fresh=$(e2e_wait_window "$OVERLAY" 5) || e2e_fail "no overlay after the second start"
for _ in $(seq 30); do
  [ "$fresh" != "$overlay" ] && break
  sleep 0.1
  fresh=$(e2e_wait_window "$OVERLAY" 5)
done
[ "$fresh" != "$overlay" ] || e2e_fail "the overlay was not replaced by a fresh one"
kill -0 "$first" 2>/dev/null || e2e_fail "the first instance ended"

# Esc ends the capture and the process.
e2e_focus "$fresh"
e2e_key Escape
e2e_wait_exit "$first" 10 || e2e_fail "Esc did not end the process"
echo "PASS"
