#!/usr/bin/env bash
# Remakes docs/study-window.png: the study window after the window test's
# 3 x 3 grid study, drawn on a real X server (Xvfb).
# Usage: tools/study-window-screenshot.sh BUILD_DIR
set -euo pipefail
build=${1:?build directory}
out=$(cd "$(dirname "$0")/.." && pwd)/docs/study-window.png
Xvfb :97 -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb' EXIT
sleep 1
DISPLAY=:97 QT_QPA_PLATFORM=xcb SCHED_STUDY_SCREENSHOT="$out" \
  "$build/tests/window_study_test" GridRunFillsTheTablesAsTheLibrarySummarisesTheResults >/dev/null
echo "$out"
