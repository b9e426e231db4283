#!/usr/bin/env bash
# Builds the program, opens it on a virtual X server and saves pictures:
#   tools/screenshot.sh [FILE]            the main window right after start
#                                         (default docs/window.png)
#   tools/screenshot.sh views [FOLDER] [INSTANCE]
#                                         the four result views after both
#                                         commands (default docs/views), on
#                                         the instance file given, if any
set -euo pipefail
cd "$(dirname "$0")/.."
mode=window
if [[ "${1:-}" == views ]]; then
  mode=views
  out="${2:-docs/views}"
  instance="${3:-}"
else
  out="${1:-docs/window.png}"
fi
bash tools/install-deps.sh
bash tools/build.sh >/dev/null
[[ $mode == views ]] && cmake --build build --target view_screenshots >/dev/null

screen=$((90 + RANDOM % 9))
Xvfb ":$screen" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=""
cleanup() {
  [[ -n "$app" ]] && kill "$app" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=":$screen"
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

if [[ $mode == views ]]; then
  mkdir -p "$out"
  QT_QPA_PLATFORM=xcb ./build/ui/view_screenshots "$out" ${instance:+"$instance"}
  exit 0
fi

QT_QPA_PLATFORM=xcb ./build/ui/shortsched &
app=$!
window=""
for _ in $(seq 100); do
  window=$(xwininfo -root -tree 2>/dev/null | grep -F '"Problem szeregowania' | awk '{print $1}' | head -n1 || true)
  [[ -n "$window" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "the window did not open" >&2; exit 1; }
sleep 1
mkdir -p "$(dirname "$out")"
import -window "$window" "$out"
echo "saved $out"
