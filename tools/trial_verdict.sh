# The verdict on one trial sheet, and the setup, shared by the
# tools/try_*.sh scripts (sourced, not run). Run in the sheet's directory after runeplate-inspect:
#   trial_verdict STATUS REPORT SET_APART CHECK_COMMAND...
# STATUS is the inspector's exit status and REPORT its output. SET_APART is 1
# when the sheet holds ink that is not a glyph (a title, labels), so that
# exit 3 is the right answer there. CHECK_COMMAND prints nothing and exits 0
# when the font written by the report's last line is the expected one.
# Sets trial_class and trial_detail; the classes are
#   passed   exit 0 (or 3 with SET_APART) and the written font exact
#   refused  exit 1, naming a value to give
#   flagged  exit 3 (without SET_APART) or 4: the inspector says ink is lost
#   silent   the font differs though nothing warned: exit 0, or exit 3 with
#            SET_APART (the flag then speaks of the title, not the glyphs)
#   failed   anything else: another exit status, a refusal naming nothing to
#            give, a printed command that fails, or a converter that warns of
#            ink left out after exit 0 (unless the inspector said why and
#            that every glyph row is whole)
trial_verdict() {
  local status=$1 report=$2 set_apart=$3
  shift 3
  trial_class=failed trial_detail=""
  if [ "$status" -eq 1 ]; then
    if grep -q -- ' (-[a-zA-Z][A-Z])\|give ' "$report"; then
      trial_class=refused
    fi
    trial_detail=$(grep -m1 -i 'give\|No grid\|refuse' "$report")
    return
  fi
  case $status in
    0 | 3 | 4) ;;
    *) trial_detail="inspect exit $status"; return ;;
  esac
  local flagged=0
  if [ "$status" -eq 4 ] || { [ "$status" -eq 3 ] && [ "$set_apart" != 1 ]; }; then
    flagged=1
    trial_class=flagged
  fi
  if ! bash -c "$(tail -n 1 "$report")" > convert.txt 2>&1; then
    trial_detail="the command failed: $(tail -n 1 "$report")"
    return
  fi
  local difference
  difference=$("$@" 2>&1)
  if [ "$flagged" = 1 ]; then
    trial_detail="exit $status: $(grep -m1 -i 'lost ink\|crosses\|left out' "$report")${difference:+; font: $difference}"
  elif [ -n "$difference" ]; then
    trial_class=silent
    trial_detail="exit $status, yet $difference"
  elif [ "$status" -eq 0 ] && grep -q "possibly incomplete conversion" convert.txt &&
       ! grep -q "possibly incomplete conversion, every glyph row whole" "$report"; then
    trial_detail="the converter warned: $(tail -n 1 "$report")"
  else
    trial_class=passed
  fi
}

# A directory for the sheets, removed at the end; the built programs in BUILD
# first in PATH.
trial_workdir() {
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  export PATH="$1:$PATH"
}

# ImageMagick's own convert in `convert`, even where another program of that
# name comes first in PATH.
trial_find_convert() {
  convert=/usr/bin/convert
  [ -x "$convert" ] || convert=$(command -v convert) ||
    { echo "no ImageMagick: apt-get install imagemagick" >&2; exit 2; }
}

# Counts of each class, and the summary line of a trial.
trial_passed=0 trial_refused=0 trial_flagged=0 trial_silent=0 trial_silent0=0 trial_failed=0
trial_count() {
  case $trial_class in
    passed) trial_passed=$((trial_passed + 1)) ;;
    refused) trial_refused=$((trial_refused + 1)) ;;
    flagged) trial_flagged=$((trial_flagged + 1)) ;;
    silent)
      trial_silent=$((trial_silent + 1))
      [[ $trial_detail == "exit 0"* ]] && trial_silent0=$((trial_silent0 + 1)) ;;
    *) trial_failed=$((trial_failed + 1)) ;;
  esac
}
trial_summary() {
  echo "$1: $trial_passed of $2 sheets passed, $trial_refused refused, $trial_flagged flagged," \
       "$trial_silent silently wrong ($trial_silent0 with exit 0), $trial_failed failed"
  [ "$trial_silent" -eq 0 ] && [ "$trial_failed" -eq 0 ]
}
