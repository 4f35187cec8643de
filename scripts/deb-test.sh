#!/usr/bin/env bash
# The Debian package on a clean Debian 12: installed with apt-get (which brings what it
# depends on), the installed game started under Xvfb from / with a new HOME, then removed,
# leaving nothing behind but the user's own files. Needs root (debootstrap, chroot).
#   deb-test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
deb=$(ls -t "$build"/lanebrook_*.deb | head -n 1)
[ "$(id -u)" -eq 0 ] || { echo "deb-test: needs root (debootstrap and chroot)" >&2; exit 2; }
start=$SECONDS

system=$(mktemp -d /tmp/lanebrook-deb-test-XXXXXX)
cleanup() {
  for m in dev/pts dev proc; do umount -l "$system/$m" 2>/dev/null || true; done
  rm -rf --one-file-system "$system"
}
trap cleanup EXIT

mirror=$(awk '/^URIs:/ {print $2; exit}' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
[ -n "$mirror" ] || mirror=$(awk '$1 == "deb" {print $2; exit}' /etc/apt/sources.list)
echo "deb-test: a minimal Debian 12 from $mirror"
debootstrap --variant=minbase bookworm "$system" "$mirror" > "$system.log" 2>&1 ||
  { tail -20 "$system.log" >&2; exit 1; }
rm -f "$system.log"
mount -t proc proc "$system/proc"
mount --bind /dev "$system/dev"
mount --bind /dev/pts "$system/dev/pts"
cp "$deb" "$system/tmp/"
in_system() { chroot "$system" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
# apt as root in the chroot: its download user has no rights to the folders made there.
in_apt() { in_system apt-get -o APT::Sandbox::User=root -y -qq "$@"; }

in_apt update
in_apt install "/tmp/$(basename "$deb")" > /dev/null
echo "deb-test: installed $(basename "$deb") with what it depends on"

# The installed programs, from /, as a new user would run them: the choice written by the
# configurator into the user's configuration folder, then the game, ended after a few seconds
# by SIGTERM as a desktop session would end it.
in_apt install --no-install-recommends xvfb xauth > /dev/null
after_tools=$(in_system find / -xdev \( -path /proc -o -path /tmp -o -path /var/cache -o -path /var/lib/apt/lists -o -path /var/log \) -prune -o -print | sort)
mkdir -p "$system/home/player"
# A user's PATH as Debian's login.defs gives it: the games are in /usr/games.
run_as_player() {
  chroot "$system" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
    HOME=/home/player sh -c "cd / && $*"
}
exec_line=$(sed -n 's/^Exec=//p' "$system/usr/share/applications/lanebrook.desktop")
[ -x "$system$exec_line" ] || { echo "deb-test: the desktop entry runs $exec_line, not a program" >&2; exit 1; }
run_as_player "lanebrook --version"
run_as_player "lanebrook-config --windowed --resolution 640x480"
[ -s "$system/home/player/.config/lanebrook/QDX.cfg" ] || { echo "deb-test: no QDX.cfg written" >&2; exit 1; }
status=0
run_as_player "xvfb-run -a -s '-screen 0 1024x768x24' timeout --preserve-status -s TERM 6 lanebrook" > "$system/tmp/game.out" 2>&1 || status=$?
cat "$system/tmp/game.out"
[ "$status" -eq 0 ] || { echo "deb-test: the installed game ended with status $status" >&2; exit 1; }
grep -q "Couldn't load\|cannot" "$system/tmp/game.out" && { echo "deb-test: the game complained" >&2; exit 1; }
echo "deb-test: the installed game ran from / and ended cleanly"

in_apt purge lanebrook > /dev/null
left=$(in_system find / -xdev \( -path /proc -o -path /tmp -o -path /var/cache -o -path /var/lib/apt/lists -o -path /var/log -o -path /home \) -prune -o -print | sort)
extra=$(comm -13 <(echo "$after_tools") <(echo "$left") | grep -i lanebrook || true)
[ -z "$extra" ] || { echo "deb-test: left behind after removal:" >&2; echo "$extra" >&2; exit 1; }
[ -f "$system/home/player/.config/lanebrook/QDX.cfg" ] || { echo "deb-test: the user's file was removed" >&2; exit 1; }
echo "deb-test: removed, nothing left but the user's own files ($((SECONDS - start)) s)"
