#!/usr/bin/env bash
# `cmake --install` into a temporary prefix: the four programs in bin/, each answering
# --version from there, and their manual pages in share/man/man1 beside the data.
# Usage: install.sh BUILD_DIR VERSION
set -u
build=$1 version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for name in lanebrook lanebrook-config lanebrook-trace lanebrook-render; do
  [ -x "$prefix/bin/$name" ] || fail "bin/$name is not installed"
  [ "$(env -u DISPLAY "$prefix/bin/$name" --version)" = "$name $version" ] ||
    fail "the installed $name does not answer --version"
  [ -f "$prefix/share/man/man1/$name.1.gz" ] || fail "share/man/man1/$name.1.gz is not installed"
done
[ -f "$prefix/share/lanebrook/data/Pin.ms3d" ] || fail "the data is not installed"
# The installed lanebrook-render finds the installed data by itself, from any folder.
printf '0 lclick\n' > "$prefix/throw.txt"
(cd / && env -u DISPLAY "$prefix/bin/lanebrook-render" "$prefix/throw.txt" --out "$prefix/frames" \
  --size 32x24 --to 0 2> "$prefix/render.err") ||
  fail "the installed lanebrook-render: $(cat "$prefix/render.err")"
[ -f "$prefix/frames/frame_000000.png" ] || fail "the installed lanebrook-render drew nothing"
echo PASS
