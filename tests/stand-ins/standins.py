#!/usr/bin/env python3
"""Starts and stops the stand-ins for a test run.

    standins.py start DIR   makes the TLS material, starts every stand-in in
                            the background and returns once each has written
                            DIR/<name>.port
    standins.py stop DIR    ends them (by the pids in DIR/pids)

TLS material in DIR: ca.pem (the test authority), and certificates it signed
for the gateway: one for 127.0.0.1 and localhost, one for another name.
"""

import os
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))

# name: (program, certificate or None)
STAND_INS = {
    "gateway": ("gateway.py", "gateway"),
    "gateway-wrong-name": ("gateway.py", "wrong-name"),
    "translate-api": ("translate_api.py", None),
    "libretranslate": ("libretranslate.py", None),
    "firmware": ("firmware.py", None),
    "proxy": ("proxy.py", None),
}


def openssl(*args, cwd):
    subprocess.run(["openssl", *args], cwd=cwd, check=True, capture_output=True)


def make_certificates(folder):
    openssl("req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30", "-subj", "/CN=Stand-in Test CA",
            "-keyout", "ca.key", "-out", "ca.pem", "-addext", "basicConstraints=critical,CA:TRUE",
            "-addext", "keyUsage=critical,keyCertSign,cRLSign", cwd=folder)
    for name, alt_names in (("gateway", "IP:127.0.0.1,DNS:localhost"), ("wrong-name", "DNS:gateway.invalid")):
        openssl("req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=" + name,
                "-keyout", name + ".key", "-out", name + ".csr", cwd=folder)
        with open(os.path.join(folder, name + ".ext"), "w") as f:
            f.write("subjectAltName=%s\nextendedKeyUsage=serverAuth\n" % alt_names)
        openssl("x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                "-days", "30", "-extfile", name + ".ext", "-out", name + ".pem", cwd=folder)


def start(folder):
    os.makedirs(folder, exist_ok=True)
    stop(folder)
    for name in STAND_INS:
        if os.path.exists(os.path.join(folder, name + ".port")):
            os.remove(os.path.join(folder, name + ".port"))
    make_certificates(folder)
    pids = []
    for name, (program, cert) in STAND_INS.items():
        command = [sys.executable, os.path.join(HERE, program), "--port-file", os.path.join(folder, name + ".port")]
        if cert:
            command += ["--cert", os.path.join(folder, cert + ".pem"), "--key", os.path.join(folder, cert + ".key")]
        process = subprocess.Popen(command, start_new_session=True, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, name + ".log"), "w"))
        pids.append(process.pid)
    with open(os.path.join(folder, "pids"), "w") as f:
        f.write("".join("%d\n" % pid for pid in pids))
    deadline = time.monotonic() + 20
    while not all(os.path.exists(os.path.join(folder, name + ".port")) for name in STAND_INS):
        if time.monotonic() > deadline:
            sys.exit("stand-ins did not start; see %s/*.log" % folder)
        time.sleep(0.05)
    print("stand-ins ready in", folder)


def stop(folder):
    path = os.path.join(folder, "pids")
    if not os.path.exists(path):
        return
    for line in open(path):
        if is_stand_in(line.strip()):
            os.kill(int(line), signal.SIGTERM)
    os.remove(path)


def is_stand_in(pid):
    """Whether the pid is still one of ours (a pid of an old run may have been reused)."""
    try:
        with open("/proc/%s/cmdline" % pid, "rb") as f:
            return HERE.encode() in f.read()
    except (OSError, ValueError):
        return False


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] not in ("start", "stop"):
        sys.exit(__doc__)
    (start if sys.argv[1] == "start" else stop)(sys.argv[2])
