#!/bin/bash
# Installs the build into a temporary prefix and uses what was installed:
# the command-line program runs from there, the man page, the desktop entry,
# the icon and the AppStream description are where desktops and man look for
# them and are valid. With "package", also builds the Debian package and
# checks its contents and dependencies, and that Debian's checker lintian
# finds no error and no warning in it.
# Usage: install_test.sh BUILD_DIR [package]
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log"
app_id=io.github.shortsched.shortsched
for file in bin/shortsched-cli share/man/man1/shortsched-cli.1.gz share/metainfo/$app_id.metainfo.xml \
  share/icons/hicolor/256x256/apps/shortsched.png share/icons/hicolor/scalable/apps/shortsched.svg \
  share/doc/shortsched/examples/irace/target-runner share/doc/shortsched/examples/irace/scenario.txt \
  share/doc/shortsched/copyright share/doc/shortsched/changelog.gz; do
  [[ -e "$prefix/$file" ]] || { echo "not installed: $file" >&2; exit 1; }
done
grep -q '^License: GPL-3+$' "$prefix/share/doc/shortsched/copyright" || { echo "copyright: no GPL-3+" >&2; exit 1; }
[[ -x "$prefix/share/doc/shortsched/examples/irace/target-runner" ]] || { echo "target-runner not executable" >&2; exit 1; }

# The installed program, from the installed instance examples.
cli=$prefix/bin/shortsched-cli
"$cli" --version | grep -qx "shortsched-cli [0-9.]*"
"$cli" generate --preset 2 --jobs 8 --seed 5 --output "$work/eight.json"
out=$("$cli" solve "$work/eight.json" --methods heuristic,optimum --format csv)
echo "$out"
[[ $(grep -c '^heuristic,\|^optimum,' <<<"$out") == 2 ]] || { echo "unexpected results" >&2; exit 1; }
SHORTSCHED_CLI=$cli "$prefix/share/doc/shortsched/examples/irace/target-runner" 1 1 3 \
  "$prefix/share/doc/shortsched/examples/irace/instances/train-01.json" --population=100 --generations=3 --pool=20

# The man pages render without warnings.
pages=(shortsched-cli)
[[ -e "$prefix/bin/shortsched" ]] && pages+=(shortsched)
for page in "${pages[@]}"; do
  [[ -e "$prefix/share/man/man1/$page.1.gz" ]] || { echo "not installed: man page $page.1.gz" >&2; exit 1; }
  warnings=$(MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/$page.1.gz" 2>&1 >/dev/null)
  [[ -z "$warnings" ]] || { echo "man $page: $warnings" >&2; exit 1; }
done

appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
if [[ -e "$prefix/bin/shortsched" ]]; then
  desktop-file-validate "$prefix/share/applications/$app_id.desktop"
fi

if [[ "${2:-}" == package ]]; then
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log") || {
    cat "$work/cpack.log"
    exit 1
  }
  deb=$(ls "$work"/package/*.deb)
  echo "package: $(basename "$deb")"
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  for needed in libc6 libstdc++6; do
    grep -q "$needed" <<<"$depends" || { echo "missing dependency $needed" >&2; exit 1; }
  done
  contents=$(dpkg-deb -c "$deb")
  grep -q ' ./usr/bin/shortsched-cli$' <<<"$contents" || { echo "package lacks shortsched-cli" >&2; exit 1; }
  grep -q ' ./usr/share/doc/shortsched/copyright$' <<<"$contents" || { echo "package lacks copyright" >&2; exit 1; }
  if grep -q ' ./usr/bin/shortsched$' <<<"$contents"; then
    for needed in libqt6widgets6 libqt6charts6 libqt6svg6; do
      grep -q "$needed" <<<"$depends" || { echo "missing dependency $needed" >&2; exit 1; }
    done
  fi
  # Debian's checker: no error, no warning (informational tags pass).
  command -v lintian >/dev/null || { echo "lintian is not installed (Debian package lintian)" >&2; exit 1; }
  tags=$(lintian --fail-on none "$deb" 2>/dev/null)
  if grep -q '^[EW]: ' <<<"$tags" || ! lintian --fail-on error,warning "$deb" >/dev/null 2>&1; then
    echo "lintian:" >&2
    echo "$tags" >&2
    exit 1
  fi
  echo "lintian: no errors or warnings"
  # The packaged program runs.
  dpkg-deb -x "$deb" "$work/unpacked"
  "$work/unpacked/usr/bin/shortsched-cli" solve --methods heuristic --format csv | grep -q '^heuristic,3519.37646484375,'
fi
echo "installed and ran"
