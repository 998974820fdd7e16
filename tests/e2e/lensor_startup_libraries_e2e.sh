#!/usr/bin/env bash
# The overlay is on screen before any library that only the network needs is
# loaded: libcurl, Windows Sockets and the name service, WinINet, IP Helper,
# the certificate store, the random source and the security packages behind
# TLS; nor the mixer, the save dialog and the common controls. They load at
# first use (the network and save tests use them).
source "$(dirname "$0")/e2e.sh"
exe=$(e2e_install_lensor)

modules=$(timeout 60 wine "$STARTUP_PROBE_EXE" modules "$E2E_OVERLAY_TITLE" "$(winepath -w "$exe" 2>/dev/null)" userID=42 \
  2>>"$E2E_DIR/wine.log" | tr -d '\r' | tr '[:upper:]' '[:lower:]') || e2e_fail "the overlay did not appear"
grep -qx 'user32.dll' <<<"$modules" || e2e_fail "no library list: $modules"
for library in kocurl.dll ws2_32.dll dnsapi.dll wininet.dll iphlpapi.dll crypt32.dll bcrypt.dll secur32.dll \
  schannel.dll winmm.dll comdlg32.dll comctl32.dll; do
  grep -qx "$library" <<<"$modules" && e2e_fail "$library is loaded before the overlay is shown"
done

# Without Windows Sockets (the library switched off) the program still
# starts: the sockets message shows with no overlay over it, and closing it
# ends the program.
WINEDLLOVERRIDES="$WINEDLLOVERRIDES;ws2_32=d" e2e_start "$exe" userID=42
box=$(e2e_wait_window Error 20) || e2e_fail "no message without Windows Sockets"
e2e_no_window_for "$E2E_OVERLAY_TITLE" 1 || e2e_fail "the overlay stayed over the sockets message"
e2e_focus "$box"
e2e_key Return
e2e_wait_exit "$E2E_PID" 10 || e2e_fail "Lensor went on without Windows Sockets"
echo "PASS: without Windows Sockets, the message and the end"
