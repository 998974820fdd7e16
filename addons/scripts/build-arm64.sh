#!/bin/sh
# Cross-builds util.node for AArch64 hosts into build/arm64/, with the
# compiler flags that node-gyp uses for the native build.
set -eu
cd "$(dirname "$0")/.."
mkdir -p build/arm64
aarch64-linux-gnu-g++ -std=gnu++17 -O3 -fPIC -shared -pthread \
  -fno-exceptions -fno-rtti -Wall -Wextra -Wno-unused-parameter \
  -DNAPI_DISABLE_CPP_EXCEPTIONS \
  -I/usr/include/node \
  -I"$(node -p "require('node-addon-api').include_dir")" \
  src/util_linux.cc -o build/arm64/util.node
