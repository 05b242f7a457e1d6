#!/usr/bin/env bash
# Installs the dependencies, builds the application and the command-line tool
# in Release mode, installs both to /usr/local/bin and starts the application
# with the given arguments (for example --virtual to try it without the
# instrument).
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-dependencies.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DPATCHBOOK_BUILD_TESTS=OFF -DPATCHBOOK_BUILD_BENCHMARKS=OFF
cmake --build build/release -j "$(nproc)"

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
$SUDO cmake --install build/release

exec /usr/local/bin/tessarine-patchbook "$@"
