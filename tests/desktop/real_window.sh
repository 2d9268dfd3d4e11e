#!/usr/bin/env bash
# Plays the real program on the X display it is given: real_window.sh <program> <assets>
set -euo pipefail

work=$(mktemp -d)
env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$1" --assets "$2" --settings "$work/settings.json" \
  >"$work/log" 2>"$work/errors" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $1"
  cat "$work/log" "$work/errors"
  exit 1
}

# eventually <what> <command...>
eventually() {
  local what=$1 deadline=$((SECONDS + 60))
  shift
  until "$@"; do
    kill -0 $game 2>/dev/null || fail "the game stopped before $what"
    ((SECONDS < deadline)) || fail "gave up waiting until $what"
    sleep 0.2
  done
}

has_window() { window=$(xdotool search --onlyvisible --name '^zembrolia$'); }
has_logged() { grep -qF "$1" "$work/log"; }
shows_a_picture() { (($(import -window "$window" -format %k info:) > 500)); }
cpu_ticks() { awk '{ print $14 + $15 }' /proc/$game/stat; }
is_idle() {
  local before
  before=$(cpu_ticks)
  sleep 1
  (($(cpu_ticks) - before <= 2))
}
# Play is at (512, 105) of 1024 x 768, and grows from nothing when the menu opens.
play_opens_the_list() {
  xdotool mousemove --window "$window" 400 432 click 1
  sleep 1
  has_logged 'screen(LevelScreenScrollNewScreen)'
}

eventually "the window opened" has_window
eventually "it showed a picture" shows_a_picture

xdotool windowunmap --sync "$window"
eventually "it rested in the background" is_idle
xdotool windowmap --sync "$window" windowsize --sync "$window" 800 500

eventually "the loading screen was through" grep -qs FirstTimeRateUs "$work/settings.json"
eventually "Play opened the level list" play_opens_the_list

kill $game
wait $game || fail "the game did not close cleanly"
! grep -q 'missing or damaged' "$work/errors" || fail "files are missing"
