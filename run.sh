#!/usr/bin/env bash
# Installs what is missing, builds Brevik and starts the simulator.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
# Its own build folder (build-release), so that it and test.sh (build) never rebuild each other.
cmake --preset release >/dev/null
cmake --build build-release --target brevik -j"$(nproc)"
exec ./build-release/brevik "$@"
