#!/usr/bin/env bash
# lanebrook-config's game options write lanebrook.cfg beside QDX.cfg with no window (and leave
# QDX.cfg alone), each choice not given kept from the file; a bad value writes nothing; a
# foreign lanebrook.cfg is refused with its path and line and kept byte for byte (and QDX.cfg
# with it, when the options choose both), and the game refuses it the same way before any
# window.
#   config-game-options.sh CONFIG_TOOL GAME
source "$(dirname "$0")/display-lib.sh"
dir=$scratch
config=$(own_copy "$1" "$dir")
game=$(own_copy "$2" "$dir")
export HOME=$dir/home XDG_CONFIG_HOME=$dir/config XDG_DATA_HOME=$dir/data
unset DISPLAY
cfg=$dir/lanebrook.cfg

settings() {  # the file's settings, without its comments
  grep -v '^#' "$cfg"
}

"$config" --game --players "Ann,Bo Jr" --volume 35 || fail "game options: exit $?"
[ ! -e "$dir/QDX.cfg" ] || fail "game options wrote QDX.cfg"
[ "$(settings)" = "lanebrook settings 1
game = on
players = Ann,Bo Jr
sound = off
volume = 35" ] || fail "lanebrook.cfg after the first options: $(settings)"

"$config" --sound --free-play || fail "sound options: exit $?"
[ "$(settings)" = "lanebrook settings 1
game = off
players = Ann,Bo Jr
sound = on
volume = 35" ] || fail "lanebrook.cfg after --sound --free-play: $(settings)"

cp "$cfg" "$dir/before"
for bad in "--volume 101" "--players A,B,C,D,E" "--players A#B"; do
  status=0
  # shellcheck disable=SC2086
  "$config" $bad 2>/dev/null || status=$?
  [ "$status" -eq 2 ] || fail "$bad exits with $status, not 2"
  cmp -s "$cfg" "$dir/before" || fail "$bad changed the file"
done

printf '[display]\nwidth = 800\n' > "$cfg"
cp "$cfg" "$dir/before"
status=0
"$config" --game 2> "$dir/err" || status=$?
[ "$status" -eq 3 ] || fail "over a foreign file: exit $status, not 3"
grep -qF "lanebrook-config: $cfg: line 1: not a Lanebrook settings file" "$dir/err" ||
  fail "over a foreign file: $(cat "$dir/err")"
cmp -s "$cfg" "$dir/before" || fail "the foreign file was changed"

# Both files are checked before either is written: a display choice given with a game option
# over the foreign file writes neither, and the status says so.
"$config" --windowed --resolution 1024x768 || fail "a display choice alone: exit $?"
qdx_before=$(file_bytes "$dir/QDX.cfg")
status=0
"$config" --resolution 800x600 --game 2> "$dir/err" || status=$?
[ "$status" -eq 3 ] || fail "display and game options over a foreign file: exit $status, not 3"
grep -qF "lanebrook-config: $cfg: line 1: not a Lanebrook settings file" "$dir/err" ||
  fail "display and game options over a foreign file: $(cat "$dir/err")"
expect_bytes "$dir/QDX.cfg" "$qdx_before"
cmp -s "$cfg" "$dir/before" || fail "the foreign file was changed"
rm "$dir/QDX.cfg"

status=0
"$game" 2> "$dir/err" || status=$?
[ "$status" -eq 2 ] || fail "the game over a foreign file: exit $status, not 2"
grep -qF "lanebrook: $cfg: line 1: not a Lanebrook settings file" "$dir/err" ||
  fail "the game over a foreign file: $(cat "$dir/err")"
cmp -s "$cfg" "$dir/before" || fail "the game changed the foreign file"
echo "config-game-options: ok"
