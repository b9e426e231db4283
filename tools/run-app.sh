#!/usr/bin/env bash
# Installs what is missing, builds, and opens the program's window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh
exec ./build/ui/shortsched
