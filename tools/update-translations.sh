#!/usr/bin/env bash
# Brings the English catalogue of the windows (translations/shortsched_en.ts)
# up to date with the tr() texts of ui/: new texts are added as unfinished,
# texts no longer used are dropped. Translate the unfinished ones (Qt
# Linguist, or by hand), then build: CMake compiles the catalogue with
# lrelease. The test translation_catalogue_test fails while one is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$lupdate" -silent -locations none -no-obsolete -source-language pl_PL -target-language en_GB \
  -I . ui -ts translations/shortsched_en.ts "$@"
