#!/usr/bin/env bash
# Replays every game of tests/determinism/hashes.txt with one lanebrook-trace and compares
# each final world's hash with the stored one: the same on every build, compiler and CPU.
#   scripts/replay-hashes.sh [--write] TRACE [RUNNER...]
# RUNNER runs the program (qemu-aarch64 for a cross build). --write stores this build's
# hashes instead, after a change that is meant to give other games (raise the simulation's
# version with it). The table's lines:
#   throw X HASH                 `0 cursor X 240`, `0 lclick`, seed 1, 6000 ticks
#   script FILE TICKS HASH       a stored script, seed 1, TICKS ticks
#   recording FILE HASH          a recording, to its end, its checkpoints checked
#   sound FILE HASH              a recording's sound (lanebrook-trace --sound-hash)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
table=$root/tests/determinism/hashes.txt
write=0
if [ "${1:-}" = --write ]; then write=1; shift; fi
[ $# -ge 1 ] || { echo "usage: $0 [--write] TRACE [RUNNER...]" >&2; exit 2; }
trace=$1
shift
runner=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One game: its hash into $work/N.
replay() {
    local n=$1 kind=$2 a=$3 b=${4:-}
    case $kind in
    throw) printf '0 cursor %d 240\n0 lclick\n' "$a" |
        "${runner[@]}" "$trace" --seed 1 --ticks 6000 --hash ;;
    script) "${runner[@]}" "$trace" --seed 1 --ticks "$b" --hash "$root/$a" ;;
    recording) "${runner[@]}" "$trace" --hash "$root/$a" ;;
    sound) "${runner[@]}" "$trace" --sound-hash "$root/$a" ;;
    esac > "$work/$n" 2> "$work/$n.err" || echo "exit status $?" >> "$work/$n.err"
}

mapfile -t lines < "$table"
games=0
jobs=$(nproc)
for n in "${!lines[@]}"; do
    [[ ${lines[$n]} =~ ^(#|$) ]] && continue
    games=$((games + 1))
    read -r kind a b _ <<< "${lines[$n]}"
    [ "$kind" = script ] || b=
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    replay "$n" "$kind" "$a" "$b" &
done
wait

differ=0
{
    for n in "${!lines[@]}"; do
        if [[ ${lines[$n]} =~ ^(#|$) ]]; then
            echo "${lines[$n]}"
            continue
        fi
        read -r -a fields <<< "${lines[$n]}"
        want=${fields[-1]}
        got=$(cat "$work/$n")
        if [ "$got" != "$want" ]; then
            differ=$((differ + 1))
            [ $write -eq 1 ] || [ $differ -gt 10 ] ||
                echo "${fields[*]:0:${#fields[@]}-1}: got ${got:-nothing} $(cat "$work/$n.err")" >&2
        fi
        fields[-1]=$got
        echo "${fields[*]}"
    done
} > "$work/table"
if [ $write -eq 1 ]; then
    cp "$work/table" "$table"
    echo "$table: $games games, $differ hash(es) changed"
    exit 0
fi
echo "$trace: $games games, $differ differ from $table"
[ $differ -eq 0 ]
