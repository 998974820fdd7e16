#!/usr/bin/env bash
# The overlay is on screen before any library that only the network needs is
# loaded: libcurl, Windows Sockets and the name service, WinINet, IP Helper,
# the certificate store, the random source and the security packages behind
# TLS; nor the mixer. They load at first use (the network tests use them).
source "$(dirname "$0")/e2e.sh"
exe=$(e2e_install_lensor)

modules=$(timeout 60 wine "$STARTUP_PROBE_EXE" modules "$E2E_OVERLAY_TITLE" "$(winepath -w "$exe" 2>/dev/null)" userID=42 \
  2>>"$E2E_DIR/wine.log" | tr -d '\r' | tr '[:upper:]' '[:lower:]') || e2e_fail "the overlay did not appear"
grep -qx 'user32.dll' <<<"$modules" || e2e_fail "no library list: $modules"
for library in kocurl.dll ws2_32.dll dnsapi.dll wininet.dll iphlpapi.dll crypt32.dll bcrypt.dll secur32.dll \
  schannel.dll winmm.dll; do
  grep -qx "$library" <<<"$modules" && e2e_fail "$library is loaded before the overlay is shown"
done
echo "PASS: none of the network libraries before the overlay ($(wc -l <<<"$modules") libraries)"
