# Sourced by scripts that run Lensor against our own recognition gateway.
#   gateway_start EXE STATE_DIR   starts it on a free port of 127.0.0.1 and
#                                 waits until it listens: GATEWAY_PORT, GATEWAY_PID
#   gateway_endpoints DIR         writes DIR/config/Endpoints.ini pointing a
#                                 Lensor.exe in DIR at it (through Wine's Z: drive)
#   gateway_stop                  ends it (safe under set -e, also when never started)

gateway_start() {  # exe state-dir
  local exe=$1 state=$2 out
  mkdir -p "$state"
  out=$state/gateway.out
  : >"$out"
  "$exe" --listen 127.0.0.1:0 --state "$state" >"$out" 2>"$state/gateway.err" &
  GATEWAY_PID=$!
  local end=$((SECONDS + 60))
  until GATEWAY_PORT=$(grep -Eo 'listening on https://localhost:[0-9]+' "$out" | grep -Eo '[0-9]+$'); do
    if ! kill -0 "$GATEWAY_PID" 2>/dev/null || [ $SECONDS -ge $end ]; then
      echo "gateway: did not start; see $state/gateway.err" >&2
      return 1
    fi
    sleep 0.2
  done
  export GATEWAY_PORT GATEWAY_PID GATEWAY_STATE=$state
}

gateway_endpoints() {  # folder of Lensor.exe
  local config=$1/config
  mkdir -p "$config"
  printf 'gateway=https://localhost:%s\r\nca_file=Z:%s/cert.pem\r\n' "$GATEWAY_PORT" "$GATEWAY_STATE" \
    >"$config/Endpoints.ini.tmp"
  mv "$config/Endpoints.ini.tmp" "$config/Endpoints.ini"
}

gateway_stop() {
  if [ -n "${GATEWAY_PID:-}" ]; then
    kill "$GATEWAY_PID" 2>/dev/null || true
    wait "$GATEWAY_PID" 2>/dev/null || true
  fi
  unset GATEWAY_PID
}
