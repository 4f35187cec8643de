#!/usr/bin/env bash
# End-to-end checks of recording and replaying, on the real game under X.
#   record.sh CASE GAME TRACE RUN_DIR
# CASE: play-N (a game of about ten seconds played with xdotool and recorded: lanebrook-trace
# must replay the recording to the hash the game wrote; N picks the input, see `play_*`),
# replay (a recording shown in the window, slowed and sped up, ended by Escape),
# replay-matches-render (the stored strike's last tick, replayed and drawn headless),
# replay-sheet-matches-render (the same for a recorded game of ten frames and its score sheet),
# bad-input (broken recordings: lanebrook-trace and lanebrook --replay both refuse them,
# naming the line, with exit status 2 and no window), targets (files that --record must not
# touch, refused before any window), full-disk (a write that fails mid-game: said at once, in
# the title too, every whole line kept), replay-checks (a replay checks the recording's
# checkpoints and end hash), game (a game of frames for two players: its recording names
# them, replays to the hash the game wrote, and lanebrook-trace --score adds it up), or sound
# (--sound and --volume refused where they must be; the stored strike replayed with --sound
# into SDL's disk driver carries the roll and the strike, at the volume asked for; with no
# audio device the game plays on silently and says why once).
# A killed recording game and one with standard error closed are tested on the null backend.
set -uo pipefail

case_name=$1
game=$2
trace=$3
run_dir=$4

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/wait-lib.sh"
source "$(dirname "$0")/run-dir-lib.sh"

# xdotool, tried again when the X server drops its connection (seen now and then with Xvfb);
# a command that never got through is remembered, so that a game missing some input fails as
# such.
input_lost=
xdo() {
    local _
    for _ in 1 2 3; do
        if xdotool "$@"; then return 0; fi
        sleep 0.1
    done
    input_lost="$input_lost; xdotool $*"
    return 1
}

# The game runs in a directory of its own: copies of the game and the configurator (they find
# data/ and QDX.cfg beside themselves), data/ from the run directory and a 1024 x 768
# window's display settings.
work=$(mktemp -d)
# A game of frames keeps its history in the data folder: a temporary one, never the user's.
export XDG_DATA_HOME="$work/data"
game_pid=
cleanup() {
    if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then kill -KILL "$game_pid"; fi
    rm -rf "$work"
}
trap cleanup EXIT
prepare_run_dir() {
    make_run_dir "$work" "$game" "$run_dir" || fail "could not make the run directory $work"
    game=$work/lanebrook
}
prepare_run_dir

# Starts the game with arguments "$@" and waits for its window.
start_game() {
    (cd "$work" && exec "$game" "$@") 2> "$work/stderr" &
    game_pid=$!
    window=$(timeout 15 xdotool search --sync --name '^Lanebrook$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || { cat "$work/stderr" >&2; fail "no window titled \"Lanebrook\" appeared"; }
    xdo windowfocus --sync "$window" || true
}

wait_for_exit() {
    within "$1" '! kill -0 "$game_pid" 2>/dev/null' || fail "still running after $1 s"
    wait "$game_pid"
    status=$?
    game_pid=
}

# A screenshot of the game's window as $work/$1.png.
shot() { import -window "$window" "$work/$1.png" || fail "no screenshot $1"; }
# How many pixels of the pin rack's part of the picture differ between two screenshots.
rack_pixels_changed() {
    compare -metric AE -fuzz 8% -extract 560x330+120+100 "$1" "$2" null: 2>&1 | cut -d' ' -f1
}

# Whether the rack in screenshot $2, taken now, differs from screenshot $1 by over 5000 pixels.
rack_moved_since() {
    local changed
    shot "$2"
    changed=$(rack_pixels_changed "$work/$1.png" "$work/$2.png")  # compare's status: 1 if unlike
    [ "${changed%.*}" -gt 5000 ] 2>/dev/null
}

# Waits for the replay to reach its file's end (the title says so), then takes screenshot $1
# once the rack is still: the last tick's picture may come a frame after the title.
shot_at_replay_end() {
    local name=$1
    wait_for '[[ $(xdotool getwindowname "$window") == "Lanebrook - replay ended"* ]]' \
        "the replay to end" "${2:-20}"
    shot "$name"
    wait_for 'mv "$work/$name.png" "$work/$name-previous.png" && shot "$name" &&
        [ "$(rack_pixels_changed "$work/$name-previous.png" "$work/$name.png")" = 0 ]' \
        "the picture to stay still at the replay's end"
}

# same_as_render RECORDING TICK: the window's $work/replayed.png against lanebrook-render's
# picture of that tick, drawn with no display at the window's 1024 x 768.
same_as_render() {
    env -u DISPLAY "$run_dir/lanebrook-render" "$1" --out "$work/drawn" \
        --size 1024x768 --from "$2" --to "$2" 2> "$work/render.err" ||
        { cat "$work/render.err" >&2; fail "lanebrook-render failed"; }
    local drawn differ
    drawn=$(printf '%s/drawn/frame_%06d.png' "$work" "$2")
    [ -f "$drawn" ] || fail "lanebrook-render drew no frame for tick $2"
    # The tolerance of the golden pictures: at most 0.5 % of the pixels by more than 8 levels.
    differ=$(compare -metric AE -fuzz 3.2% "$work/replayed.png" "$drawn" null: 2>&1 | cut -d' ' -f1)
    echo "$differ of 786432 pixels differ between the replay and lanebrook-render"
    [ "${differ%.*}" -le 3932 ] || fail "the replay's last picture is not lanebrook-render's"
}

# Holds a key for $2 seconds (a tenth by default).
press() { xdo keydown "$1" && sleep "${2:-0.1}" && xdo keyup "$1"; }
# Moves the pointer by $1 pixels sideways, in $2 steps, from where the game puts it back.
steer() {
    local _
    for _ in $(seq "$2"); do xdo mousemove_relative -- "$1" 0; sleep 0.03; done
}

# Two games of about ten seconds, with different input: aim, throw, the next ball, a fresh
# rack, slow motion and the sphere view in each, and taps shorter than a tick.
play_1() {
    steer -6 10; xdo click 1; steer 4 15
    press KP_Subtract 0.5; press c; sleep 2.5
    xdo click 1; sleep 0.3                        # the next ball (the last one lies in the pit)
    press Down; press Down; steer 8 10; xdo click 1
    press 3; sleep 1.5; press Up 0.4; press 1; sleep 1.0
    press Return; xdo click 3; sleep 0.3          # the next ball, then a fresh rack
    xdo keydown c keyup c                          # a tap: down and up between two ticks
    press KP_Add 0.3; sleep 0.5
}
play_2() {
    press 5; steer 10 8; xdo click 1 click 1; press 0 0.05; sleep 1.0
    press 2; steer -12 12; sleep 1.0
    press Return; sleep 0.2; press c; press c 0.5
    xdo click 3; sleep 0.2; press 1; steer -5 5; xdo click 1; sleep 2.5
    press Down 0.6; xdo keydown Up keyup Up; sleep 0.3
    xdo click 1; sleep 0.4; press Return; press KP_Subtract 0.2; sleep 0.5
}

# The recording $1 cut after many bytes (each of the first and the last 30, and 40 between;
# the unit tests cut one at every byte): lanebrook-trace replays it up to its last whole line,
# and a cut inside a line is named on stderr; a cut inside the format or the seed line (the
# first two) leaves nothing to replay, and is refused with status 2.
check_cuts() {
    local size cut prefix lines status
    size=$(stat -c %s "$1")
    for cut in $(seq 0 30) $(seq 31 $(( size / 40 + 1 )) "$size") $(seq $(( size - 30 )) "$size"); do
        if [ "$cut" -lt 0 ] || [ "$cut" -gt "$size" ]; then continue; fi
        head -c "$cut" "$1" > "$work/cut"
        prefix=$(cat "$work/cut"; echo .)  # the dot keeps a last newline from $(...)
        lines=${prefix//[!$'\n']/}
        lines=$(( ${#lines} + 1 ))
        "$trace" --hash "$work/cut" > /dev/null 2> "$work/cut-err"
        status=$?
        if [ "$cut" -eq 0 ] || [ "${prefix: -2:1}" = $'\n' ]; then
            [ "$status" -eq 0 ] || fail "cut after $cut bytes (a line's end): status $status"
        elif [ "$lines" -le 2 ]; then
            [ "$status" -eq 2 ] || fail "cut after $cut bytes (the format or seed line): status $status"
        else
            [ "$status" -eq 0 ] || fail "cut after $cut bytes: status $status"
            grep -q ": line $lines: cut short" "$work/cut-err" ||
                fail "cut after $cut bytes: $(cat "$work/cut-err")"
        fi
    done
}

case "$case_name" in
play-*)
    start_game --record "$work/game.rec"
    "play_${case_name#play-}"
    [ -z "$input_lost" ] || fail "input not sent: ${input_lost#; }"
    press Escape || fail "could not send Escape"
    wait_for_exit 5
    [ "$status" -eq 0 ] || { cat "$work/stderr" >&2; fail "exit status $status"; }
    end=$(tail -n 1 "$work/game.rec")
    read -r word ticks recorded <<< "$end"
    [ "$word" = end ] || fail "the recording's last line is \"$end\""
    [ "$ticks" -gt 8000 ] || fail "only $ticks ticks recorded"
    events=$(grep -c '^[0-9]' "$work/game.rec")
    echo "$ticks ticks, $events events, final world $recorded"
    for kind in cursor lclick rclick 'keydown 0x43' 'keydown 0x0D' 'keydown 0x28'; do
        grep -q " $kind" "$work/game.rec" ||
            { grep -v cursor "$work/game.rec" >&2; fail "no \"$kind\" in the recording"; }
    done
    replayed=$("$trace" --hash "$work/game.rec") || fail "lanebrook-trace failed: $replayed"
    [ "$replayed" = "$recorded" ] || fail "replayed to $replayed, recorded $recorded"
    check_cuts "$work/game.rec"
    ;;
game)
    start_game --players "Ann,Bo" --record "$work/game.rec"
    # Two balls, each given the longest wait for its count (6000 ticks) before the next click.
    steer -4 5; xdo click 1; sleep 6.5
    xdo click 1; sleep 0.3; xdo click 1; sleep 6.5
    [ -z "$input_lost" ] || fail "input not sent: ${input_lost#; }"
    # A game under way asks: the first Escape arms, the second ends it.
    press Escape && press Escape || fail "could not send Escape"
    wait_for_exit 5
    [ "$status" -eq 0 ] || { cat "$work/stderr" >&2; fail "exit status $status"; }
    [ "$(sed -n 3p "$work/game.rec")" = 'game "Ann" "Bo"' ] ||
        fail "the recording's third line is \"$(sed -n 3p "$work/game.rec")\""
    read -r _ _ recorded <<< "$(tail -n 1 "$work/game.rec")"
    replayed=$("$trace" --hash "$work/game.rec") || fail "lanebrook-trace failed: $replayed"
    [ "$replayed" = "$recorded" ] || fail "replayed to $replayed, recorded $recorded"
    "$trace" --score "$work/game.rec" > "$work/sheet" || fail "--score failed"
    cat "$work/sheet"
    [ "$(head -n 2 "$work/sheet" | cut -c 1-9)" = "player An
frame 1  " ] || fail "no sheet for Ann's first frame"
    grep -qx "player Bo" "$work/sheet" || fail "no sheet for Bo"
    ;;
replay)
    # A game of its own: a second's wait, then a throw that knocks pins over.
    start_game --record "$work/game.rec"
    sleep 1; steer -3 3; xdo click 1; sleep 3
    press Escape; wait_for_exit 5
    [ "$status" -eq 0 ] || fail "exit status $status after recording"

    # At the recorded pace: the throw plays from the file; a live right click and Return after
    # it reset nothing; past the file's end the last picture stays and the game goes on.
    start_game --replay "$work/game.rec"
    wait_for 'window_drawn "$window"' "the replay to draw its window"; shot start
    xdo mousemove 600 500; sleep 0.3         # the pointer is the user's: never put back
    location=$(xdo getmouselocation)
    case "$location" in "x:600 y:500 "*) ;; *) fail "the replay moved the pointer: $location" ;; esac
    wait_for 'rack_moved_since start thrown' "the replayed throw to reach the pins"
    xdo click 3; press Return; press c
    shot_at_replay_end end
    sleep 1; shot later
    changed=$(rack_pixels_changed "$work/start.png" "$work/end.png")
    [ "${changed%.*}" -gt 5000 ] || fail "the replayed throw left the rack as it was ($changed)"
    moved=$(rack_pixels_changed "$work/end.png" "$work/later.png")
    [ "${moved%.*}" -lt 50 ] || fail "the picture changed after the end ($moved pixels)"
    kill -0 "$game_pid" 2>/dev/null || fail "the replay ended by itself at the file's end"
    press Escape; wait_for_exit 5
    [ "$status" -eq 0 ] || fail "exit status $status after Escape in the replay"

    # Slowed by 5 at once, the throw has not come after three seconds; sped up again, the
    # replay ends in the same picture as before.
    start_game --replay "$work/game.rec"
    press 5; sleep 3; shot slow
    slowed=$(rack_pixels_changed "$work/start.png" "$work/slow.png")
    [ "${slowed%.*}" -lt 1000 ] || fail "slowed by 5, the rack changed within 3 s ($slowed)"
    press 1; press Up; shot_at_replay_end again
    same=$(rack_pixels_changed "$work/end.png" "$work/again.png")
    [ "${same%.*}" -lt 50 ] || fail "the second replay ended elsewhere ($same pixels differ)"
    press Escape; wait_for_exit 5
    [ "$status" -eq 0 ] || fail "exit status $status after Escape in the replay"
    # It says how long it plays, and nothing else.
    grep -qx "lanebrook: replaying $work/game.rec: 0:00:0[0-9] of play at its own pace" \
        "$work/stderr" || { cat "$work/stderr" >&2; fail "the replay did not say how long it plays"; }
    [ "$(wc -l < "$work/stderr")" -eq 1 ] || { cat "$work/stderr" >&2; fail "the replay said more"; }
    echo "rack pixels: $changed changed by the throw; $moved after the end; $slowed slowed"
    ;;
replay-matches-render)
    # The stored strike, replayed in the window to its last tick, shows the picture that
    # lanebrook-render draws for that tick with no display.
    recording=$(cd "$(dirname "$0")/../.." && pwd)/docs/pocket-strike.rec
    last=$(awk '$1 == "end" { print $2 }' "$recording")
    start_game --replay "$recording"
    shot_at_replay_end replayed $(( last / 1000 + 20 ))  # at the recorded pace
    press Escape; wait_for_exit 5
    [ "$status" -eq 0 ] || fail "exit status $status after Escape in the replay"
    same_as_render "$recording" "$last"
    ;;
replay-sheet-matches-render)
    # A recorded game of ten frames for two players, replayed in the window at twenty times
    # its pace (Up held), ends showing the score sheet that lanebrook-render draws.
    recording=$(cd "$(dirname "$0")/../.." && pwd)/tests/tools/lanebrook-trace/scripts/ten_frames.txt
    last=$(awk '$1 == "end" { print $2 }' "$recording")
    start_game --replay "$recording"
    press Up 5.5  # a step faster every 250 ticks held: 20 times the pace
    shot_at_replay_end replayed 120
    press Escape; wait_for_exit 5
    [ "$status" -eq 0 ] || fail "exit status $status after Escape in the replay"
    same_as_render "$recording" "$last"
    ;;
targets)
    # Files --record must leave alone: the game's own, and any that holds something other
    # than a recording. Each is refused with status 2 before any window, and left as it was.
    fingerprint() { if [ -f "$1" ]; then md5sum < "$1"; else stat -c %F "$1" 2> /dev/null; fi; }
    printf 'notes\n' > "$work/notes.txt"
    : > "$work/empty.rec"
    mkfifo "$work/fifo.rec"
    for target in data/Pin.ms3d data/new.rec QDX.cfg lanebrook lanebrook-config \
                  "../$(basename "$work")/QDX.cfg" \
                  notes.txt /dev/full /proc/version fifo.rec "$work" /proc/no.rec; do
        before=$(cd "$work" && fingerprint "$target")
        (cd "$work" && timeout 20 "$game" --record "$target") > "$work/out" 2> "$work/err" < /dev/null
        status=$?
        [ "$status" -eq 2 ] || fail "--record $target: exit $status: $(cat "$work/err")"
        grep -q "^lanebrook: cannot record to $target" "$work/err" ||
            fail "--record $target said: $(cat "$work/err")"
        after=$(cd "$work" && fingerprint "$target")
        [ "$before" = "$after" ] || fail "--record $target changed it"
        xwininfo -root -tree | grep -q '"Lanebrook"' && fail "a window opened for $target"
        echo "$target: $(head -n 1 "$work/err")"
    done
    ls "$work" | grep -q unfinished && fail "a refused start left a file: $(ls "$work")"
    # An empty file and an older recording are replaced, by a finished game only; a start
    # that fails leaves them as they were.
    cp "$(dirname "$0")/../../docs/pocket-strike.rec" "$work/old.rec"
    (cd "$work" && env -u DISPLAY timeout 20 "$game" --record old.rec) > /dev/null 2>&1
    cmp -s "$work/old.rec" "$(dirname "$0")/../../docs/pocket-strike.rec" ||
        fail "a start that failed changed the older recording"
    ls "$work" | grep -q unfinished && fail "a start that failed left a file: $(ls "$work")"
    for target in empty.rec old.rec; do
        start_game --record "$work/$target"
        wait_for 'window_drawn "$window"' "the game to draw its window"
        press Escape; wait_for_exit 5
        [ "$status" -eq 0 ] || fail "--record $target: exit $status: $(cat "$work/stderr")"
        tail -n 1 "$work/$target" | grep -q '^end ' || fail "$target was not replaced"
    done
    ;;
full-disk)
    # A file-size limit of 2 KiB stands for a full disk: the game plays on, says at once that
    # recording stopped (on stderr and in the title), and keeps every whole line written,
    # under the unfinished name; the named file is never made.
    (cd "$work" && ulimit -f 2 && exec "$game" --record "$work/full.rec") 2> "$work/stderr" &
    game_pid=$!
    window=$(timeout 15 xdotool search --sync --name '^Lanebrook$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || fail "no window: $(cat "$work/stderr")"
    xdo windowfocus --sync "$window" || true
    title=
    for _ in $(seq 30); do
        steer 3 5; steer -3 5
        title=$(xdotool getwindowname "$window")
        [ "$title" = Lanebrook ] || break
    done
    [ "$title" = "Lanebrook - recording stopped: File too large" ] || fail "title: $title"
    grep -q '^lanebrook: the recording stopped: cannot write .*File too large' "$work/stderr" ||
        fail "not said at once: $(cat "$work/stderr")"
    press Escape; wait_for_exit 5
    [ "$status" -eq 1 ] || fail "exit status $status after a recording that stopped"
    [ -e "$work/full.rec" ] && fail "the unfinished recording was put in place"
    unfinished=$(ls "$work"/full.rec.unfinished-*)
    size=$(stat -c %s "$unfinished")
    [ "$size" -le 2048 ] && [ "$(tail -c 1 "$unfinished" | od -An -c | tr -d ' ')" = '\n' ] ||
        fail "$unfinished: $size bytes, not ending in a whole line"
    "$trace" --hash "$unfinished" > /dev/null 2> "$work/trace-err" ||
        fail "lanebrook-trace refused the kept lines: $(cat "$work/trace-err")"
    [ -s "$work/trace-err" ] && fail "lanebrook-trace found a cut line: $(cat "$work/trace-err")"
    grep -q "the unfinished recording stays in $unfinished" "$work/stderr" ||
        fail "the end did not name the file: $(cat "$work/stderr")"
    echo "$(grep -c '^[0-9]' "$unfinished") events in $size bytes kept"
    ;;
replay-checks)
    # The stored strike replays to its end hash: the title says the replay ended, status 0.
    # With another hash on its end line, stderr and the title say so, and the status is 3.
    recording=$(cd "$(dirname "$0")/../.." && pwd)/docs/pocket-strike.rec
    sed 's/^end \([0-9]*\) .*/end \1 0123456789abcdef/' "$recording" > "$work/other.rec"
    for case in "$recording:0:the recorded world" "$work/other.rec:3:another world than recorded"; do
        IFS=: read -r file expected words <<< "$case"
        start_game --replay "$file"
        wait_for '[[ $(xdotool getwindowname "$window") == "Lanebrook - replay ended"* ]]' \
            "the replay of $file to end" 30
        title=$(xdotool getwindowname "$window")
        [ "$title" = "Lanebrook - replay ended in $words" ] || fail "$file: title \"$title\""
        press Escape; wait_for_exit 5
        [ "$status" -eq "$expected" ] || fail "$file: exit status $status"
        if [ "$expected" -eq 3 ]; then
            grep -q "ends in world .*, the recording in 0123456789abcdef" "$work/stderr" ||
                fail "the mismatch was not said: $(cat "$work/stderr")"
        fi
    done
    # A checkpoint the replay does not reach stops it there: the title and stderr name the
    # tick, and the status is 4.
    printf 'recording 2 simulation 2\nseed 1\n0 lclick\n1000 check 0123456789abcdef\nend 5000 0123456789abcdef\n' \
        > "$work/diverged.rec"
    start_game --replay "$work/diverged.rec"
    wait_for '[[ $(xdotool getwindowname "$window") == "Lanebrook - replay diverged"* ]]' \
        "the replay to stop at its checkpoint" 30
    title=$(xdotool getwindowname "$window")
    [ "$title" = "Lanebrook - replay diverged at tick 1000" ] || fail "diverged: title \"$title\""
    press Escape; wait_for_exit 5
    [ "$status" -eq 4 ] || fail "diverged: exit status $status"
    grep -q "diverged at tick 1000: expected 0123456789abcdef, got " "$work/stderr" ||
        fail "the divergence was not said: $(cat "$work/stderr")"
    ;;
sound)
    # The disk driver stands for a card: SDL's own audio thread asks for each buffer at the
    # card's pace, and writes it to a file.
    for args in "--sound --volume 101" "--sound --volume x" "--sound --volume" \
                "--sound --sound" "--sound --volume 5 --volume=6"; do
        # shellcheck disable=SC2086  # the cases are words
        (cd "$work" && env -u DISPLAY "$game" $args) > "$work/out" 2> "$work/err"
        status=$?
        [ "$status" -eq 2 ] || fail "lanebrook $args: exit $status"
        echo "$args: $(head -n 1 "$work/err")"
    done
    recording=$(cd "$(dirname "$0")/../.." && pwd)/docs/pocket-strike.rec
    last=$(awk '$1 == "end" { print $2 }' "$recording")
    peak=()
    for volume in 100 25; do
        SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/sound-$volume.raw" LANEBROOK_STATS=1 \
            start_game --replay "$recording" --sound --volume "$volume"
        shot_at_replay_end replayed $(( last / 1000 + 20 ))
        press Escape; wait_for_exit 5
        [ "$status" -eq 0 ] || { cat "$work/stderr" >&2; fail "exit status $status"; }
        grep "^lanebrook sound: " "$work/stderr" || { cat "$work/stderr" >&2; fail "no sound line"; }
        grep -q "no sound" "$work/stderr" && fail "the disk driver was refused"
        grep -q " 0 contacts" "$work/stderr" && fail "no contact reached the audio thread"
        grep -q " 0 events dropped" "$work/stderr" || fail "events were dropped"
        peak+=("$(od -An -v -td2 -w2 "$work/sound-$volume.raw" |
                  awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')")
    done
    echo "peaks: ${peak[0]} at volume 100, ${peak[1]} at 25"
    [ "${peak[0]}" -gt 2000 ] || fail "the strike is not in the sound (peak ${peak[0]})"
    [ "${peak[1]}" -lt $(( peak[0] / 2 )) ] || fail "volume 25 is not quieter"

    SDL_AUDIODRIVER=none start_game --sound
    sleep 1
    press Escape; wait_for_exit 5
    [ "$status" -eq 0 ] || fail "exit status $status without an audio device"
    said=$(grep -c "^lanebrook: no sound, playing silently: ." "$work/stderr")
    [ "$said" = 1 ] || { cat "$work/stderr" >&2; fail "said $said times that there is no sound"; }
    cat "$work/stderr"
    ;;
bad-input)
    printf 'seed 7\n0 lclick\nend 9223372036854775808 0000000000000000\n' > "$work/long.rec"
    printf 'seed 4294967296\n0 lclick\n' > "$work/seed.rec"
    printf 'seed 7\n9 lclick\n3 rclick\nend 10 0123456789abcdef\n' > "$work/order.rec"
    head -c 2000 "$game" > "$work/binary.rec"
    for bad in long:3 seed:1 order:3 binary:1; do
        file=$work/${bad%:*}.rec line=${bad#*:}
        "$trace" "$file" > "$work/out" 2> "$work/err"
        status=$?
        [ "$status" -eq 2 ] || fail "lanebrook-trace: exit $status on ${bad%:*}"
        [ ! -s "$work/out" ] || fail "lanebrook-trace ran ${bad%:*}"
        grep -q "^lanebrook-trace: $file: line $line: " "$work/err" ||
            fail "lanebrook-trace on ${bad%:*}: $(cat "$work/err")"
        (cd "$work" && timeout 20 "$game" --replay "$file") > "$work/out" 2> "$work/err"
        status=$?
        [ "$status" -eq 2 ] || fail "lanebrook --replay: exit $status on ${bad%:*}"
        grep -q "${bad%:*}.rec: line $line: " "$work/err" ||
            fail "lanebrook --replay on ${bad%:*}: $(cat "$work/err")"
        xwininfo -root -tree | grep -q '"Lanebrook"' && fail "a window opened for ${bad%:*}"
        echo "${bad%:*}: $(head -n 1 "$work/err")"
    done
    # A command line the game cannot follow, and a recording it cannot write: status 2 and a
    # reason, before any window.
    for args in "--record $work/no/such/folder/game.rec" "--record $work" \
                "--record a.rec --replay $work/order.rec" "--replay" "--fast"; do
        # shellcheck disable=SC2086  # the cases are words
        (cd "$work" && timeout 20 "$game" $args) > "$work/out" 2> "$work/err"
        status=$?
        [ "$status" -eq 2 ] || fail "lanebrook $args: exit $status"
        grep -q '^lanebrook: ' "$work/err" || fail "lanebrook $args said: $(cat "$work/err")"
        xwininfo -root -tree | grep -q '"Lanebrook"' && fail "a window opened for $args"
        echo "$args: $(head -n 1 "$work/err")"
    done
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
