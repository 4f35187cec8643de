#!/usr/bin/env bash
# Builds the Debian package from a built tree (its install component "debian": a game's
# layout) and checks it: lintian, pedantic and with its notes, must find no error, and
# appstreamcli must accept its metadata, pedantic too.
#   deb.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(cd "$(dirname "$0")/.." && pwd)
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/lanebrook_*.deb | head -n 1)
echo "built $deb"
dpkg-deb --info "$deb" | sed -n 's/^ \(Section\|Depends\|Recommends\|Installed-Size\):/  \1:/p'
appstreamcli validate --no-net --pedantic --explain "$root"/packaging/*.metainfo.xml
# Errors fail the package; any other tag is printed for the reader.
lintian --pedantic --display-info --tag-display-limit 0 "$deb" | tee "$build/lintian.txt"
if grep -q '^E: ' "$build/lintian.txt"; then
  echo "lintian found errors in $deb" >&2
  exit 1
fi
echo "lintian: no errors"
