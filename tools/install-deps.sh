#!/usr/bin/env bash
# Installs the Debian 12 packages this project needs, if any is missing.
# Idempotent and quiet when everything is there. Needs root (or sudo).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev libgl-dev libjpeg-dev
  # The result views: charts, SVG export; Qt Charts' CMake package needs
  # Qt's OpenGL module, which qt6-charts-dev does not pull in itself.
  qt6-charts-dev qt6-svg-dev libqt6opengl6-dev
  # Qt's own Polish texts: the file dialogs' and standard buttons'.
  qt6-translations-l10n
  # The window's English catalogue: lupdate and lrelease, and their CMake
  # package (Qt6LinguistTools).
  qt6-l10n-tools qt6-tools-dev
  googletest libgtest-dev
  dpkg-dev file man-db desktop-file-utils appstream lintian
  nlohmann-json3-dev libcli11-dev libboost-dev
  r-cran-irace parallel
  # The Slurm example's test (a one-node Slurm started by the test) and the
  # check that the critical-difference diagram is well-formed XML.
  slurm-wlm munge libxml2-utils
  # summarize's LaTeX tables, compiled by pdflatex in a test (booktabs, textcomp).
  texlive-latex-recommended
  xvfb xauth x11-apps x11-utils imagemagick python3-xlib
  fonts-dejavu-core fonts-liberation fonts-wine
  locales
  # The peers bench (bench/peers/run.sh): DEAP for Debian's own Python and
  # pagmo2; the bench skips either when it is missing.
  python3-deap libpagmo-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
