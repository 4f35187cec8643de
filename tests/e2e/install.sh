#!/usr/bin/env bash
# `cmake --install` into a temporary prefix, in each layout: the four programs, each
# answering --version from there, their manual pages beside the data, and lanebrook-render
# finding that data by itself.
#   - the default (make install): bin/, share/lanebrook/data, pages in section 1;
#   - the component "debian" (the package, whose prefix is /usr): games/,
#     share/games/lanebrook/data, pages in section 6 naming the paths the package installs,
#     and a desktop entry that runs /usr/games/lanebrook.
# Usage: install.sh BUILD_DIR VERSION
set -u
build=$1 version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# check_layout NAME INSTALL_OPTIONS PROGRAMS DATA SECTION
check_layout() {
  local name=$1 options=$2 programs=$3 data=$4 section=$5
  local prefix=$work/$name
  # shellcheck disable=SC2086  # the options are words
  cmake --install "$build" --prefix "$prefix" $options >/dev/null || fail "$name: cmake --install failed"
  for program in lanebrook lanebrook-config lanebrook-trace lanebrook-render; do
    [ -x "$prefix/$programs/$program" ] || fail "$name: $programs/$program is not installed"
    [ "$(env -u DISPLAY "$prefix/$programs/$program" --version)" = "$program $version" ] ||
      fail "$name: the installed $program does not answer --version"
    page=$prefix/share/man/man$section/$program.$section.gz
    [ -f "$page" ] || fail "$name: ${page#"$prefix/"} is not installed"
    zcat "$page" | head -n 1 | grep -q "^\.TH [^ ]* $section " ||
      fail "$name: ${page#"$prefix/"} does not say section $section"
  done
  [ -f "$prefix/$data/Pin.ms3d" ] || fail "$name: the data is not in $data"
  # The installed lanebrook-render finds the installed data by itself, from any folder.
  printf '0 lclick\n' > "$prefix/throw.txt"
  (cd / && env -u DISPLAY "$prefix/$programs/lanebrook-render" "$prefix/throw.txt" \
    --out "$prefix/frames" --size 32x24 --to 0 2> "$prefix/render.err") ||
    fail "$name: the installed lanebrook-render: $(cat "$prefix/render.err")"
  [ -f "$prefix/frames/frame_000000.png" ] || fail "$name: the installed lanebrook-render drew nothing"
}

check_layout default "" bin share/lanebrook/data 1
check_layout debian "--component debian" games share/games/lanebrook/data 6

# The package's pages and desktop entry name its own paths, and each of them is installed.
package=$work/debian
for page in "$package"/share/man/man6/*.6.gz; do
  ! zcat "$page" | grep -n 'PREFIX\|share/lanebrook/data' ||
    fail "$(basename "$page") names a path of make install's layout"
  ! zcat "$page" | grep -n '^\.BR lanebrook.* (1)' || fail "$(basename "$page") points to section 1"
  for path in $(zcat "$page" | grep -o '/usr/[A-Za-z0-9/._-]*[A-Za-z0-9]' | sort -u); do
    [ -e "$package${path#/usr}" ] || fail "$(basename "$page") names $path, which is not installed"
  done
done
entry=$package/share/applications/lanebrook.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refuses the package's entry"
grep -qx 'Exec=/usr/games/lanebrook' "$entry" || fail "the package's entry does not run /usr/games/lanebrook"
echo PASS
