#!/usr/bin/env bash
# End-to-end checks of recording and replaying, on the null backend in virtual time (no
# display: a game of ten seconds plays in a fraction of one; what a player would read in the
# title bar comes from the file LANEBROOK_NULL_TITLES names).
#   record.sh CASE GAME GAME_ON_NULL TRACE RUN_DIR
# CASE: play-N (a game of about nine seconds played from an event list and recorded:
# lanebrook-trace must replay the recording to the hash the game wrote; N picks the input, see
# `play_*`), replay (a recording of a throw replayed: at its pace to the recorded world with
# the window's other keys doing nothing, on past its end, slowed by 5 and sped up again,
# ended by Escape), bad-input (broken recordings: lanebrook-trace and lanebrook --replay both
# refuse them, naming the line, with exit status 2 before any display is looked for), targets
# (files that --record must not touch, refused the same way; files it may replace, replaced by
# a finished game only), full-disk (a write that fails mid-game: said at once, in the title
# too, every whole line kept), replay-checks (a replay checks the recording's checkpoints and
# end hash), game (a game of frames for two players: its recording names them, replays to the
# hash the game wrote, and lanebrook-trace --score adds it up), or sound (--sound and
# --volume refused where they must be; the stored strike replayed with --sound into the null
# backend's sound card carries the roll and the strike, at the volume asked for; with no audio
# device the game plays on silently and says why once).
# A killed recording game and one with standard error closed are in null-backend.sh; what is
# X's own in a replay (its window's picture, the pointer) is in replay-window.sh.
set -uo pipefail

case_name=$1
game=$2
game_on_null=$3
trace=$4
run_dir=$5

fail() { echo "FAIL: $*" >&2; exit 1; }
source "$(dirname "$0")/wait-lib.sh"
source "$(dirname "$0")/work-lib.sh"

# The game runs in a run directory of its own (it finds data/ and QDX.cfg beside itself), on
# SDL as $work/lanebrook and on the null backend as $work/lanebrook-null. A game of frames
# keeps its history in the data folder: a temporary one, never the user's.
export XDG_DATA_HOME="$work/data-home"
work_run_dir "$game" "$run_dir"
cp "$game_on_null" "$work/lanebrook-null" || fail "could not copy $game_on_null"
game=$work/lanebrook
stored_strike=$(cd "$(dirname "$0")/../.." && pwd)/docs/pocket-strike.rec

# An event list (platform/null/event_list.h) is written with these, each event `pending` ms
# after the one before; `idle` lets time pass before the next.
pending=0
event() { echo "$pending $*"; pending=0; }
idle() { pending=$((pending + $1)); }
# Holds a key (a virtual-key code) for $2 ms, a tenth of a second by default.
press() { event key "$1" down; idle "${2:-100}"; event key "$1" up; }
# Down and up between two ticks.
tap() { event key "$1" down; event key "$1" up; }
click() { event button "${1:-left}" down; idle 40; event button "${1:-left}" up; }
# Moves the captured pointer by $1 sideways, in $2 steps 30 ms apart.
steer() {
    local _
    for _ in $(seq "$2"); do event motion "$1" 0; idle 30; done
}
# Escape, then a quit with status 9 long after, should Escape be missed.
escape() { press 0x1B; idle 30000; event quit 9; }

# run_null EVENTS ARGS...: the game on the null backend in virtual time, its input the list in
# file EVENTS, with arguments ARGS; its status in `status`, its stderr in $work/stderr, its
# window's titles in $work/titles, one a line.
run_null() {
    local events=$1
    shift
    rm -f "$work/titles"
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY LANEBROOK_NULL_CLOCK=virtual \
        LANEBROOK_NULL_EVENTS="$events" LANEBROOK_NULL_TITLES="$work/titles" \
        ./lanebrook-null "$@") 2> "$work/stderr"
    status=$?
}

# The title the window was given last.
last_title() { tail -n 1 "$work/titles" 2> /dev/null; }

# expect_status N WHAT: the status `run_null` left is N, else the test fails with stderr.
expect_status() {
    [ "$status" -eq "$1" ] || { cat "$work/stderr" >&2; fail "$2: exit status $status"; }
}

# How many pins stand upright in lanebrook-trace's JSON line $1.
pins_upright() { grep -o '"tiltX": 0, "tiltZ": 0,' <<< "$1" | wc -l; }

# Two games of about nine seconds, with different input: aim, throw, the next ball, a fresh
# rack, slow motion and the sphere view in each, and taps shorter than a tick. Keys: 0x6D
# keypad minus, 0x6B keypad plus, 0x43 C, 0x28 Down, 0x26 Up, 0x0D Return, 0x30.. digits.
play_1() {
    idle 300; steer -6 10; click; steer 4 15
    press 0x6D 500; press 0x43; idle 2500
    click; idle 300                          # the next ball (the last one lies in the pit)
    press 0x28; press 0x28; steer 8 10; click
    press 0x33; idle 1500; press 0x26 400; press 0x31; idle 1000
    press 0x0D; click right; idle 300        # the next ball, then a fresh rack
    tap 0x43
    press 0x6B 300; idle 500
    escape
}
play_2() {
    idle 300; press 0x35; steer 10 8; click; click; press 0x30 50; idle 1000
    press 0x32; steer -12 12; idle 1000
    press 0x0D; idle 200; press 0x43; press 0x43 500
    click right; idle 200; press 0x31; steer -5 5; click; idle 2500
    press 0x28 600; tap 0x26; idle 300
    click; idle 400; press 0x0D; press 0x6D 200; idle 500
    escape
}

# The recording $1 cut after many bytes (each of the first and the last 30, and 40 between;
# the unit tests cut one at every byte): lanebrook-trace replays it up to its last whole line,
# and a cut inside a line is named on stderr; a cut inside the format or the seed line (the
# first two) leaves nothing to replay, and is refused with status 2.
check_cuts() {
    local LC_ALL=C  # bytes, not characters
    local size cut whole prefix lines status
    size=$(stat -c %s "$1")
    whole=$(cat "$1"; echo .)  # the dot keeps a last newline from $(...)
    for cut in $(seq 0 30) $(seq 31 $(( size / 40 + 1 )) "$size") $(seq $(( size - 30 )) "$size"); do
        if [ "$cut" -lt 0 ] || [ "$cut" -gt "$size" ]; then continue; fi
        printf '%s' "${whole:0:cut}" > "$work/cut"
        prefix=${whole:0:cut}.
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

# refused_before_display ARGS...: lanebrook with ARGS and no display ends with status 2 and a
# line of its own on stderr, before it looks for a display (without one it would end with
# status 1, saying so); its stderr in $work/err.
refused_before_display() {
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game" "$@") \
        > "$work/out" 2> "$work/err" < /dev/null
    local status=$?
    [ "$status" -eq 2 ] || fail "lanebrook $*: exit $status: $(cat "$work/err")"
    grep -q "no display" "$work/err" && fail "lanebrook $* looked for a display: $(cat "$work/err")"
    grep -q '^lanebrook: ' "$work/err" || fail "lanebrook $* said: $(cat "$work/err")"
}

case "$case_name" in
play-*)
    "play_${case_name#play-}" > "$work/events"
    run_null "$work/events" --record "$work/game.rec"
    expect_status 0 "Escape"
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
    # Two balls, each given the longest wait for its count (6000 ticks) before the next click;
    # a game under way asks: the first Escape arms, the second ends it.
    { idle 300; steer -4 5; click; idle 6500
      click; idle 300; click; idle 6500
      press 0x1B; idle 200; escape; } > "$work/events"
    run_null "$work/events" --players "Ann,Bo" --record "$work/game.rec"
    expect_status 0 "the second Escape"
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
    { idle 1000; steer -3 3; click; idle 3000; escape; } > "$work/events"
    run_null "$work/events" --record "$work/game.rec"
    expect_status 0 "recording"
    read -r _ length _ <<< "$(tail -n 1 "$work/game.rec")"
    upright=$(pins_upright "$("$trace" --every 86400000 "$work/game.rec")")
    [ "$upright" -lt 10 ] || fail "the recorded throw left $upright pins upright"

    # At the recorded pace: the live right click, Return and C after the throw change nothing,
    # so the replay ends in the recorded world; past the file's end the game goes on, until a
    # quit long after it, whose status it ends with. It says how long it plays, and nothing else.
    { idle 3000; click right; press 0x0D; press 0x43; idle $((length + 2000)); event quit 5
    } > "$work/events"
    run_null "$work/events" --replay "$work/game.rec"
    expect_status 5 "a quit after the replay's end"
    [ "$(last_title)" = "Lanebrook - replay ended in the recorded world" ] ||
        fail "the title at the end: $(last_title)"
    grep -qx "lanebrook: replaying $work/game.rec: 0:00:0[0-9] of play at its own pace" \
        "$work/stderr" || { cat "$work/stderr" >&2; fail "the replay did not say how long it plays"; }
    [ "$(wc -l < "$work/stderr")" -eq 1 ] || { cat "$work/stderr" >&2; fail "the replay said more"; }

    # Slowed by 5 at once, twice the recording's length plays two fifths of it: Escape then
    # ends a replay that has not reached its end.
    { press 0x35; idle $((2 * length)); escape; } > "$work/events"
    run_null "$work/events" --replay "$work/game.rec"
    expect_status 0 "Escape in the slowed replay"
    [ "$(last_title)" = Lanebrook ] || fail "slowed by 5, the replay reached its end: $(last_title)"

    # Slowed by 5, then back at its pace and a step faster after three seconds, it ends in the
    # recorded world all the same.
    { press 0x35; idle 3000; press 0x31; press 0x26; idle "$length"; escape; } > "$work/events"
    run_null "$work/events" --replay "$work/game.rec"
    expect_status 0 "Escape after the replay's end"
    [ "$(last_title)" = "Lanebrook - replay ended in the recorded world" ] ||
        fail "slowed and sped up again, the title at the end: $(last_title)"
    echo "a throw of $length ticks, $upright pins upright after it, replayed at three paces"
    ;;
targets)
    # Files --record must leave alone: the game's own, and any that holds something other
    # than a recording. Each is refused with status 2 before any display, and left as it was.
    fingerprint() { if [ -f "$1" ]; then md5sum < "$1"; else stat -c %F "$1" 2> /dev/null; fi; }
    printf 'notes\n' > "$work/notes.txt"
    : > "$work/empty.rec"
    mkfifo "$work/fifo.rec"
    for target in data/Pin.ms3d data/new.rec QDX.cfg lanebrook lanebrook-config \
                  "../$(basename "$work")/QDX.cfg" \
                  notes.txt /dev/full /proc/version fifo.rec "$work" /proc/no.rec; do
        before=$(cd "$work" && fingerprint "$target")
        refused_before_display --record "$target"
        grep -q "^lanebrook: cannot record to $target" "$work/err" ||
            fail "--record $target said: $(cat "$work/err")"
        after=$(cd "$work" && fingerprint "$target")
        [ "$before" = "$after" ] || fail "--record $target changed it"
        echo "$target: $(head -n 1 "$work/err")"
    done
    ls "$work" | grep -q unfinished && fail "a refused start left a file: $(ls "$work")"
    # An empty file and an older recording are replaced, by a finished game only; a start
    # that fails (here for want of a display) leaves them as they were.
    cp "$stored_strike" "$work/old.rec"
    (cd "$work" && env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game" --record old.rec) \
        > /dev/null 2>&1
    cmp -s "$work/old.rec" "$stored_strike" || fail "a start that failed changed the older recording"
    ls "$work" | grep -q unfinished && fail "a start that failed left a file: $(ls "$work")"
    { idle 300; escape; } > "$work/events"
    for target in empty.rec old.rec; do
        run_null "$work/events" --record "$work/$target"
        expect_status 0 "--record $target"
        tail -n 1 "$work/$target" | grep -q '^end ' || fail "$target was not replaced"
    done
    ;;
full-disk)
    # A file-size limit of 2 KiB stands for a full disk: the game plays on, says at once that
    # recording stopped (on stderr and in the title), and keeps every whole line written,
    # under the unfinished name; the named file is never made. The list steers to and fro,
    # a line of the recording each time, and then leaves the game running until told to end.
    { idle 300
      for _ in $(seq 200); do event motion 3 0; idle 20; event motion -3 0; idle 20; done
      event pause; } > "$work/events"
    (cd "$work" && ulimit -f 2 && exec env -u DISPLAY -u WAYLAND_DISPLAY \
        LANEBROOK_NULL_CLOCK=virtual LANEBROOK_NULL_EVENTS="$work/events" \
        LANEBROOK_NULL_TITLES="$work/titles" ./lanebrook-null --record "$work/full.rec") \
        2> "$work/stderr" &
    game_pid=$!
    wait_for 'grep -q "^lanebrook: the recording stopped: " "$work/stderr"' \
        "the game to say that the recording stopped"
    grep -q '^lanebrook: the recording stopped: cannot write .*File too large' "$work/stderr" ||
        fail "not said as it was: $(cat "$work/stderr")"
    wait_for '[ "$(last_title)" = "Lanebrook - recording stopped: File too large" ]' \
        "the title to say that the recording stopped"
    kill -0 "$game_pid" 2> /dev/null || fail "the game ended when the recording stopped"
    kill -TERM "$game_pid"
    wait "$game_pid"
    status=$?
    game_pid=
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
    sed 's/^end \([0-9]*\) .*/end \1 0123456789abcdef/' "$stored_strike" > "$work/other.rec"
    { idle 8000; escape; } > "$work/events"  # past the strike's 6042 ticks
    for case in "$stored_strike:0:the recorded world" "$work/other.rec:3:another world than recorded"; do
        IFS=: read -r file expected words <<< "$case"
        run_null "$work/events" --replay "$file"
        expect_status "$expected" "$file"
        [ "$(last_title)" = "Lanebrook - replay ended in $words" ] ||
            fail "$file: title \"$(last_title)\""
        if [ "$expected" -eq 3 ]; then
            grep -q "ends in world .*, the recording in 0123456789abcdef" "$work/stderr" ||
                fail "the mismatch was not said: $(cat "$work/stderr")"
        fi
    done
    # A checkpoint the replay does not reach stops it there: the title and stderr name the
    # tick, and the status is 4.
    printf 'recording 2 simulation 2\nseed 1\n0 lclick\n1000 check 0123456789abcdef\nend 5000 0123456789abcdef\n' \
        > "$work/diverged.rec"
    { idle 2000; escape; } > "$work/events"
    run_null "$work/events" --replay "$work/diverged.rec"
    expect_status 4 "diverged"
    [ "$(last_title)" = "Lanebrook - replay diverged at tick 1000" ] ||
        fail "diverged: title \"$(last_title)\""
    grep -q "diverged at tick 1000: expected 0123456789abcdef, got " "$work/stderr" ||
        fail "the divergence was not said: $(cat "$work/stderr")"
    ;;
sound)
    for args in "--sound --volume 101" "--sound --volume x" "--sound --volume" \
                "--sound --sound" "--sound --volume 5 --volume=6"; do
        # shellcheck disable=SC2086  # the cases are words
        refused_before_display $args
        echo "$args: $(head -n 1 "$work/err")"
    done
    # The null backend's sound card writes what it is given to a file, a buffer each time the
    # ticks reach it.
    { idle 8000; escape; } > "$work/events"  # past the strike's 6042 ticks
    peak=()
    for volume in 100 25; do
        LANEBROOK_NULL_AUDIO="$work/sound-$volume.raw" LANEBROOK_STATS=1 \
            run_null "$work/events" --replay "$stored_strike" --sound --volume "$volume"
        expect_status 0 "volume $volume"
        [ "$(last_title)" = "Lanebrook - replay ended in the recorded world" ] ||
            fail "volume $volume: title \"$(last_title)\""
        grep "^lanebrook sound: " "$work/stderr" || { cat "$work/stderr" >&2; fail "no sound line"; }
        grep -q "no sound" "$work/stderr" && fail "the sound card was refused"
        grep -q " 0 contacts" "$work/stderr" && fail "no contact reached the audio thread"
        grep -q " 0 events dropped" "$work/stderr" || fail "events were dropped"
        peak+=("$(od -An -v -td2 -w2 "$work/sound-$volume.raw" |
                  awk '{ v = $1 < 0 ? -$1 : $1; if (v > m) m = v } END { print m + 0 }')")
    done
    echo "peaks: ${peak[0]} at volume 100, ${peak[1]} at 25"
    [ "${peak[0]}" -gt 2000 ] || fail "the strike is not in the sound (peak ${peak[0]})"
    [ "${peak[1]}" -lt $(( peak[0] / 2 )) ] || fail "volume 25 is not quieter"

    # No sound card: the game plays on, and says so once.
    { idle 1000; escape; } > "$work/events"
    run_null "$work/events" --sound
    expect_status 0 "Escape without an audio device"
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
        refused_before_display --replay "$file"
        grep -q "${bad%:*}.rec: line $line: " "$work/err" ||
            fail "lanebrook --replay on ${bad%:*}: $(cat "$work/err")"
        echo "${bad%:*}: $(head -n 1 "$work/err")"
    done
    # A command line the game cannot follow, and a recording it cannot write: status 2 and a
    # reason, before any display.
    for args in "--record $work/no/such/folder/game.rec" "--record $work" \
                "--record a.rec --replay $work/order.rec" "--replay" "--fast"; do
        # shellcheck disable=SC2086  # the cases are words
        refused_before_display $args
        echo "$args: $(head -n 1 "$work/err")"
    done
    ;;
*)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
