#!/usr/bin/env bash
# Installs what is missing, builds Brevik and starts the simulator.
set -euo pipefail
cd "$(dirname "$0")"
./setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target brevik -j"$(nproc)"
exec ./build/brevik "$@"
