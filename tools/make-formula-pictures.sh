#!/usr/bin/env bash
# Remakes the three formula pictures the window embeds (ui/formulas/*.jpg)
# from their generator. The output depends only on the generator and the
# Liberation Serif font installed by tools/install-deps.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target make_formula_pictures
QT_QPA_PLATFORM=offscreen ./build/ui/make_formula_pictures ui/formulas
ls -l ui/formulas/*.jpg
