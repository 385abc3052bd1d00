#!/usr/bin/env bash
# smoke_test.sh PROGRAM runs the game in a real window on a virtual display and clicks in it. The
# game must draw, keep a second game out of its data folder, stay quiet and exit cleanly.
set -euo pipefail

program=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT

fail() {
  echo "Smoke test: $1" >&2
  tail -n 30 "$work/terminal" "$work/data/game.log" >&2 || true
  exit 1
}

# wait_for WHAT COMMAND...
wait_for() {
  local deadline=$((SECONDS + 60))
  until "${@:2}"; do
    ((SECONDS < deadline)) || fail "waited in vain for $1"
    sleep 0.1
  done
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }

find_window() {
  has_ended && fail "the game ended before it had a window"
  window=$(xdotool search --onlyvisible --name '^Six Banners$')
}

# Xvfb keeps the screen's pixels at the end of this file. A window that is merely cleared has one
# colour.
has_drawn() {
  local colours
  colours=$(tail -c $((1280 * 720 * 4)) "$work/Xvfb_screen0" | od -An -v -tx4 -w4 | sort -u | wc -l)
  ((colours > 100))
}

Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$work" -nolisten tcp -noreset \
  3>"$work/display" 2>/dev/null &
wait_for "the display" test -s "$work/display"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SDL_VIDEODRIVER
export DISPLAY=:$(<"$work/display") XDG_CACHE_HOME=$work/cache

"$program" --data-dir "$work/data" >"$work/terminal" 2>&1 &
game=$!
wait_for "the window" find_window
wait_for "a drawn frame" has_drawn

xdotool mousemove --window "$window" 640 360 click 1 sleep 0.5 \
  mousedown 1 mousemove --window "$window" 400 300 mouseup 1 click 5 \
  windowsize "$window" 1024 700 sleep 1 || fail "the window is gone"
has_ended && fail "the game ended by itself"

timeout 30 "$program" --data-dir "$work/data" 2>"$work/refusal" && fail "a second game started"
grep -q 'already using' "$work/refusal" || fail "a second game did not say why it cannot start"

kill -TERM "$game"
wait_for "the game to end" has_ended
wait "$game" || fail "the game exited with status $?"
grep -q 'The game ends' "$work/data/game.log" || fail "the game did not run its quit hooks"
grep -E '^[^ ]+ [^ ]+ C ' "$work/data/game.log" && fail "the game logged a fault"
[[ -s $work/terminal ]] && fail "the game wrote to the terminal"
echo "Smoke test passed."
