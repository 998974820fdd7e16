#!/usr/bin/env python3
"""Stand-in for the maker's firmware server (plain HTTP GET).

/dfs/hardware/judge/latest/version?type=&system=&deviceType= names the newest
file; /dfs/hardware/install/download?fileName= sends it as Intel HEX.
Scenarios: ok, none (code "2222"), numeric (code 0 as a number), noname (an
empty install name), nolength (download without Content-Length), zero (a
download without any byte), badsum (a record with a wrong checksum), html
(an error page with status 200), truncated (the file cut in the middle), cut (the connection closes half
way through the announced length),
size-<bytes> (that many bytes, not HEX, for benchmarks), and the bad peers
of standin.py.
"""

import urllib.parse

import standin

INSTALL_NAME = "TZ40 v1.2.hex"


def hex_record(address, data, kind=0):
    body = bytes([len(data), address >> 8, address & 0xFF, kind]) + data
    return ":%s%02X\n" % (body.hex().upper(), -sum(body) & 0xFF)


def firmware_image(size=4096):
    data = bytes((i * 7 + 3) & 0xFF for i in range(size))
    records = [hex_record(a & 0xFFFF, data[a:a + 16]) for a in range(0, size, 16)]
    return ("".join(records) + hex_record(0, b"", 1)).encode()


def download(scenario):
    """The firmware file's reply in the download scenarios, else None."""
    image = firmware_image()
    if scenario in ("ok", "noname"):
        return standin.Reply(image, headers=[("Content-Type", "application/octet-stream")])
    if scenario == "nolength":
        return standin.Reply(image, length=False)
    if scenario == "badsum":
        # The first record's checksum (characters 41 and 42) is one off.
        wrong = b"%02X" % ((int(image[41:43], 16) + 1) & 0xFF)
        return standin.Reply(image[:41] + wrong + image[43:])
    if scenario == "html":
        return standin.Reply(b"<html><body>404 Not Found</body></html>", headers=[("Content-Type", "text/html")])
    if scenario == "truncated":
        return standin.Reply(image[:len(image) // 2])
    if scenario == "cut":  # the connection closes before the announced length
        return standin.Reply(image[:len(image) // 2], headers=[("Content-Length", str(len(image)))], length=False)
    if scenario.startswith("size-"):
        return standin.Reply(b"Z" * int(scenario[5:]))
    return None


class Firmware(standin.Handler):
    def answer(self, scenario, path, query, fields):
        if path == "/dfs/hardware/judge/latest/version":
            if scenario == "none":
                return standin.json_reply({"code": "2222", "message": "no firmware"})
            if scenario == "numeric":
                return standin.json_reply({"code": 0})
            name = "" if scenario == "noname" else INSTALL_NAME
            return standin.json_reply({"code": "0000", "data": {"bin": {"installName": name, "version": "1.2"}}})
        if path == "/dfs/hardware/install/download":
            if scenario == "zero":
                return standin.Reply(b"")
            name = urllib.parse.parse_qs(query).get("fileName", [""])[0]
            reply = download(scenario)
            if reply and name in (INSTALL_NAME, ""):
                return reply
        return standin.Reply(b"not found", 404)


if __name__ == "__main__":
    standin.serve(Firmware, __doc__)
