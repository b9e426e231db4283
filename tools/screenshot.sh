#!/usr/bin/env bash
# Builds the program, opens its window on a virtual X server and saves a
# picture of the window to docs/window.png (or the path given).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/window.png}"
bash tools/install-deps.sh
bash tools/build.sh >/dev/null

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
