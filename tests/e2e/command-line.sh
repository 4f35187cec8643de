#!/usr/bin/env bash
# One program's command line, as every Lanebrook program gives it: --help and -h print the
# same help on stdout (a usage line, then the sections) with status 0; --version prints
# "NAME VERSION"; either to a full disk fails with OUTPUT_LOST and a word; a bad option, a
# valued option given twice or without its value, says so in the one wording every program
# uses and gives the usage on stderr with status 2, whatever else is on the line; and the
# manual page lists the same options and keys as the help, so that the two cannot drift apart.
# Usage: command-line.sh PROGRAM VERSION MAN_PAGE "SECTION..." "STATUSES" OUTPUT_LOST OPTION
#   OPTION: one of the program's options that takes a whole number
set -u
program=$1 version=$2 page=$3 sections=$4 statuses=$5 output_lost=$6 numbered=$7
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

for answer in --help --version; do
  env -u DISPLAY HOME="$work/home" "$program" "$answer" >/dev/full 2>"$work/err" </dev/null
  status=$?
  [ "$status" = "$output_lost" ] || fail "$answer to a full disk exits with $status"
  [ "$(cat "$work/err")" = "$name: cannot write the output: No space left on device" ] ||
    fail "$answer to a full disk says '$(cat "$work/err")'"
done

# arguments | the first line on stderr, after "NAME: "
refusals=(
  "--no-such-option|unknown option '--no-such-option'"
  "--help --no-such-option|unknown option '--no-such-option'"
  "--no-such-option --version|unknown option '--no-such-option'"
  "--version -x|unknown option '-x'"
  "--help=all|--help takes no value"
  "$numbered 1 $numbered 2|$numbered is given twice"
  "$numbered|$numbered needs a value"
  "$numbered=-0|$numbered takes a whole number from "
  "$numbered x --help|$numbered takes a whole number from "
)
for refusal in "${refusals[@]}"; do
  IFS='|' read -r args said <<< "$refusal"
  read -r -a argv <<< "$args"
  run "${argv[@]}"; status=$?
  [ "$status" = 2 ] || fail "$args exits with $status"
  [ -s "$work/out" ] && fail "$args writes to stdout"
  case "$(head -n1 "$work/err")" in
    "$name: $said"*) ;;
    *) fail "$args says '$(head -n1 "$work/err")', not '$name: $said'" ;;
  esac
  grep -q "^Usage: $name " "$work/err" || fail "$args does not give the usage"
  [ "$(tail -n1 "$work/err")" = "Try '$name --help' for more." ] ||
    fail "$args does not end in where the rest is"
done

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
# The entries of a section of the help, one a line: each entry line's term (the text before
# its description), the options alone for OPTIONS.
help_entries() {
  awk -v section="$1" '
    /^[A-Z][A-Z ]*$/ { inside = ($0 == section); next }
    !inside || !/^  [^ ]/ { next }
    {
      term = substr($0, 3)
      gap = index(term, "  ")
      if (gap == 0 && section != "OPTIONS") next  # a paragraph line, not an entry
      if (gap > 0) term = substr(term, 1, gap - 1)
      if (section != "OPTIONS") { print term; next }
      while (match(term, /(^|[ ,])--?[a-z][a-z-]*/)) {
        option = substr(term, RSTART, RLENGTH); sub(/^[ ,]/, "", option); print option
        term = substr(term, RSTART + RLENGTH)
      }
    }' "$work/help" | LC_ALL=C sort -u
}

# The same of the page: the tag under each .TP of the section, as the reader sees it.
page_entries() {
  awk -v section="$1" '
    function shown(line,  macro, rest, n, i, c, quoted, word, started, joint, out) {
      macro = line; sub(/ .*/, "", macro)
      rest = substr(line, length(macro) + 2)
      n = 0; word = ""; quoted = 0; started = 0
      for (i = 1; i <= length(rest); i++) {
        c = substr(rest, i, 1)
        if (c == "\"") { quoted = !quoted; started = 1; continue }
        if (c == " " && !quoted) { if (started) { words[++n] = word; word = ""; started = 0 }; continue }
        word = word c; started = 1
      }
      if (started) words[++n] = word
      joint = (macro == ".B" || macro == ".I") ? " " : ""  # .BR, .BI: fonts alternate, no space
      out = words[1]
      for (i = 2; i <= n; i++) out = out joint words[i]
      gsub(/\\-/, "-", out); gsub(/\\f[BIRP]/, "", out); gsub(/\\\(dq/, "\"", out)
      return out
    }
    /^\.SH/ { name = $0; sub(/^\.SH "?/, "", name); sub(/"$/, "", name); inside = (name == section); next }
    inside && tag { tag = 0; term = shown($0)
      if (section != "OPTIONS") { print term; next }
      while (match(term, /(^|[ ,])--?[a-z][a-z-]*/)) {
        option = substr(term, RSTART, RLENGTH); sub(/^[ ,]/, "", option); print option
        term = substr(term, RSTART + RLENGTH)
      }
      next }
    inside && /^\.TP/ { tag = 1 }' "$page" | LC_ALL=C sort -u
}

for section in OPTIONS CONTROLS; do
  grep -qx "$section" "$work/help" || continue
  help_entries "$section" >"$work/help-entries"
  page_entries "$section" >"$work/page-entries"
  [ -s "$work/help-entries" ] || fail "no entries read from the help's $section"
  diff "$work/help-entries" "$work/page-entries" >"$work/entries-diff" ||
    fail "the help's $section (<) and the page's (>) list different entries:
$(grep '^[<>]' "$work/entries-diff")"
done

if command -v groff >/dev/null; then
  groff -man -Tascii -ww -z "$page" 2>"$work/groff" || fail "groff cannot read the page"
  [ -s "$work/groff" ] && fail "groff warns: $(head -n1 "$work/groff")"
fi
echo "PASS ($name)"
