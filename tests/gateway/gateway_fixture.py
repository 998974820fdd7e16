#!/usr/bin/env python3
"""Starts and stops our own gateway for a test run.

    gateway_fixture.py start DIR GATEWAY STAND_INS_DIR
        runs GATEWAY on a free port of 127.0.0.1 with its state (certificate)
        in DIR/state, translating through the LibreTranslate stand-in, and
        returns once it listens: DIR/gateway.port then holds its port
    gateway_fixture.py stop DIR
        ends it with SIGTERM and fails unless it stops cleanly within 10 s
"""

import os
import re
import signal
import subprocess
import sys
import time


def start(folder, gateway, stand_ins):
    stop(folder)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(stand_ins, "libretranslate.port")) as f:
        translate_url = "http://127.0.0.1:%d/gateway/ok" % int(f.read())
    out_path = os.path.join(folder, "gateway.out")
    process = subprocess.Popen(
        [gateway, "--listen", "127.0.0.1:0", "--state", os.path.join(folder, "state"),
         "--translate-url", translate_url],
        start_new_session=True, stdin=subprocess.DEVNULL, stdout=open(out_path, "w"),
        stderr=open(os.path.join(folder, "gateway.err"), "w"))
    with open(os.path.join(folder, "pid"), "w") as f:
        f.write("%d\n" % process.pid)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        found = re.search(r"listening on https://localhost:(\d+)", open(out_path).read())
        if found:
            with open(os.path.join(folder, "gateway.port.tmp"), "w") as f:
                f.write(found.group(1) + "\n")
            os.replace(os.path.join(folder, "gateway.port.tmp"), os.path.join(folder, "gateway.port"))
            print("gateway listens on port", found.group(1))
            return
        if process.poll() is not None:
            sys.exit("the gateway ended at start: " + open(os.path.join(folder, "gateway.err")).read())
        time.sleep(0.05)
    process.kill()
    sys.exit("the gateway did not start within 60 s")


def stop(folder):
    path = os.path.join(folder, "pid")
    if not os.path.exists(path):
        return
    pid = int(open(path).read())
    os.remove(path)
    if not os.path.exists("/proc/%d" % pid):
        return
    os.kill(pid, signal.SIGTERM)
    deadline = time.monotonic() + 10
    while os.path.exists("/proc/%d" % pid) and not is_zombie(pid):
        if time.monotonic() > deadline:
            os.kill(pid, signal.SIGKILL)
            sys.exit("the gateway did not stop on SIGTERM")
        time.sleep(0.05)
    if "stopped" not in open(os.path.join(folder, "gateway.out")).read():
        sys.exit("the gateway did not stop cleanly: " + open(os.path.join(folder, "gateway.err")).read())


def is_zombie(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(") ", 1)[1].startswith("Z")
    except OSError:
        return True


if __name__ == "__main__":
    if len(sys.argv) == 5 and sys.argv[1] == "start":
        start(*sys.argv[2:])
    elif len(sys.argv) == 3 and sys.argv[1] == "stop":
        stop(sys.argv[2])
    else:
        sys.exit(__doc__)
