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
  [ -f "$prefix/share/man/man1/$name.1" ] || fail "share/man/man1/$name.1 is not installed"
done
[ -f "$prefix/share/lanebrook/data/Pin.ms3d" ] || fail "the data is not installed"
echo PASS
