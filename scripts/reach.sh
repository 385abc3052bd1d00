#!/usr/bin/env bash
# scripts/reach.sh runs the journeys on the sanitizer build and prints, for each scene and each
# server function of the game, the journeys in which the player reaches it. A line reads
#   scene Battle  Tutorial.ThePupilWins Arena.PlaysAMatch
#   function openBooster  not reached          (or: by shortcuts only, or: refused only)
# Options go to ctest; JOBS sets how many tests run at once.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$root"

build check sixbanners-tests

suites=$(sed -nE 's/^TEST(_F|_P)?\(([A-Za-z0-9_]+),.*/\2/p' tests/journeys/*.cpp | sort -u |
  paste -sd '|')
reached=$(mktemp)
trap 'rm -f "$reached"' EXIT
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
SDL_AUDIODRIVER=dummy SIXBANNERS_REACH=$reached \
  ctest --preset check --parallel "${JOBS:-$(nproc)}" -R "^([A-Za-z]+/)?($suites)\." "$@" >&2 ||
  say "Some journeys failed; what they reached is counted all the same."

# report KIND NAME...: the journeys in which the player got there, or why there are none.
report() {
  local kind=$1 name journeys
  shift
  for name in "$@"; do
    journeys=$(awk -v kind="$kind" -v name="$name" \
      '$1 == kind && $2 == name && $3 == "player" && $5 != "refused" { print $4 }' "$reached" |
      sed 's/\..*//' | sort -u | paste -sd ' ')
    if [[ -z $journeys ]]; then
      if awk -v k="$kind" -v n="$name" '$1 == k && $2 == n && $3 == "player"' "$reached" | grep -q .
      then
        journeys="refused only"
      elif awk -v k="$kind" -v n="$name" '$1 == k && $2 == n' "$reached" | grep -q .; then
        journeys="by shortcuts only"
      else
        journeys="not reached"
      fi
    fi
    printf '%s %-28s %s\n' "$kind" "$name" "$journeys"
  done
}

mapfile -t scenes < <(sed -nE 's/.*scenes\["([A-Za-z]+)"\] = .*/\1/p' src/app/scenes.cpp)
mapfile -t functions < <(grep -rhoE 'table\.Add\("[A-Za-z]+"' src/server | cut -d'"' -f2 | sort)
report scene "${scenes[@]}"
report function "${functions[@]}"
