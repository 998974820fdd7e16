#!/usr/bin/env python3
"""Talks to the running gateway stand-in for an end-to-end test.

    gateway_client.py STAND_INS_DIR TAG requests
        prints the requests recorded for the tag, one line each:
        "<path> <field names in order> <width>x<height of the JPEG image field>"
    gateway_client.py STAND_INS_DIR TAG reply < TEXT
        keeps the text as the engine reply of the tag's "chosen" scenario
"""

import base64
import os
import ssl
import struct
import sys
import urllib.request


def call(folder, what, body=None):
    port = open(os.path.join(folder, "gateway.port")).read().strip()
    context = ssl.create_default_context(cafile=os.path.join(folder, "ca.pem"))
    return urllib.request.urlopen("https://localhost:%s/%s" % (port, what), data=body, context=context,
                                  timeout=10).read()


def records(folder, tag):
    data = call(folder, "__log/" + tag)
    items, at = [], 0
    while at < len(data):
        end = data.index(b"\n", at)
        key, length = data[at:end].split(b" ")
        value = data[end + 1:end + 1 + int(length)]
        at = end + 1 + int(length) + 1
        if key == b"end":
            yield items
            items = []
            at += 1  # the blank line closing a request
        else:
            items.append((key.decode(), value))


def jpeg_size(jpeg):
    """Width x height from the first start-of-frame marker, or "-"."""
    at = 2
    while jpeg[:2] == b"\xff\xd8" and at + 9 < len(jpeg):
        marker, length = jpeg[at + 1], struct.unpack(">H", jpeg[at + 2:at + 4])[0]
        if 0xC0 <= marker <= 0xC3:
            height, width = struct.unpack(">HH", jpeg[at + 5:at + 9])
            return "%dx%d" % (width, height)
        at += 2 + length
    return "-"


def main():
    folder, tag, command = sys.argv[1:4]
    if command == "reply":
        call(folder, "__reply/" + tag, sys.stdin.buffer.read())
        return
    for items in records(folder, tag):
        path = next(value.decode() for key, value in items if key == "path")
        fields = [value.split(b"=", 1) for key, value in items if key == "field"]
        image = dict(fields).get(b"image", b"")
        try:
            size = jpeg_size(base64.b64decode(image, validate=True))
        except ValueError:
            size = "-"
        print(path, ",".join(name.decode() for name, _ in fields), size)


if __name__ == "__main__":
    main()
