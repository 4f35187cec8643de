#!/usr/bin/env bash
# One program's command line, as every Lanebrook program gives it: --help and -h print the
# same help on stdout (a usage line, then the sections) with status 0; --version prints
# "NAME VERSION"; a bad option says so and gives the usage on stderr with status 2; and the
# manual page names every option the help names, so that the two cannot drift apart.
# Usage: command-line.sh PROGRAM VERSION MAN_PAGE "SECTION..." "STATUSES"
set -u
program=$1 version=$2 page=$3 sections=$4 statuses=$5
name=$(basename "$program")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL ($name): $*" >&2; exit 1; }

# Runs the program with no display and no home to write to: none of this may need either.
run() {
  env -u DISPLAY HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
    "$program" "$@" >"$work/out" 2>"$work/err" </dev/null
}

# The numbers listed under EXIT STATUS in the text on stdin.
listed_statuses() {
  sed -n '/^EXIT STATUS$/,/^$/p' | sed -n 's/^  \([0-9]\)  .*/\1/p' | tr '\n' ' ' | sed 's/ $//'
}

check_help() {
  run "$1"; local status=$?
  [ "$status" = 0 ] || fail "$1 exits with $status"
  [ -s "$work/err" ] && fail "$1 writes to stderr: $(head -n1 "$work/err")"
  head -n1 "$work/out" | grep -q "^Usage: $name " || fail "$1 does not start with its usage line"
  for section in OPTIONS $sections; do
    grep -qx "${section//_/ }" "$work/out" || fail "$1 has no ${section//_/ } section"
  done
  grep -q -- '-h, --help' "$work/out" || fail "$1 does not list -h, --help"
  grep -q -- '--version' "$work/out" || fail "$1 does not list --version"
  [ "$(listed_statuses <"$work/out")" = "$statuses" ] ||
    fail "$1 lists exit statuses '$(listed_statuses <"$work/out")', not '$statuses'"
}

check_help --help
cp "$work/out" "$work/help"
check_help -h
cmp -s "$work/out" "$work/help" || fail "-h and --help print different texts"

run --version; status=$?
[ "$status" = 0 ] || fail "--version exits with $status"
[ "$(cat "$work/out")" = "$name $version" ] || fail "--version prints '$(cat "$work/out")'"
[ -s "$work/err" ] && fail "--version writes to stderr"

run --no-such-option; status=$?
[ "$status" = 2 ] || fail "a bad option exits with $status"
[ -s "$work/out" ] && fail "a bad option writes to stdout"
head -n1 "$work/err" | grep -q "^$name: .*no-such-option" || fail "a bad option is not named"
grep -q "^Usage: $name " "$work/err" || fail "a bad option does not give the usage"

# The page as text: troff's escaped minus and font changes taken out.
[ -f "$page" ] || fail "no manual page $page"
sed -e 's/\\-/-/g' -e 's/\\f[BIRP]//g' "$page" >"$work/page"
grep -q "^\.TH ${name^^} 1 .*\"Lanebrook $version\"" "$work/page" ||
  fail "the page's title does not name $name and Lanebrook $version"
for section in OPTIONS $sections; do
  grep -qE "^\.SH \"?${section//_/ }\"?$" "$work/page" || fail "the page has no ${section//_/ }"
done
for option in $(grep -oE -- '(^|[ [,(])--?[a-z][a-z-]*' "$work/help" | grep -oE -- '--?[a-z-]+' |
                sort -u); do
  grep -qE -- "(^|[^a-z-])$option([^a-z-]|$)" "$work/page" || fail "the page does not name $option"
done
if command -v groff >/dev/null; then
  groff -man -Tascii -ww -z "$page" 2>"$work/groff" || fail "groff cannot read the page"
  [ -s "$work/groff" ] && fail "groff warns: $(head -n1 "$work/groff")"
fi
echo "PASS ($name)"
