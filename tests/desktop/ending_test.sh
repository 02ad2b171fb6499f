#!/usr/bin/env bash
# Ends the real program in the middle of a race in ways that a desktop ends a program, and checks that
# the race's coins reach the bank and that the game leaves with success each time.
# usage: ending_test.sh PATH-TO-KARTWHEEL
# It starts a display of its own, since one way is for the display to go.
set -euo pipefail
game=$1
work=$(mktemp -d)
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
unset WAYLAND_DISPLAY
echo "leak:libdbus" >"$work/.suppressions"
export LSAN_OPTIONS=suppressions=$work/.suppressions
pid=
server=
trap 'kill $pid $server 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

repeat_until() {
    for _ in $(seq 240); do
        eval "$2" && return
        kill -0 "$pid" 2>/dev/null || fail "the game ended before $1"
        "${@:3}"
        sleep 0.5
    done
    fail "waited in vain for $1"
}

saves=
has_saved() { grep -qs "$1" "$saves"/*; }
saved_number() { grep -A1 "<key>$1</key>" "$saves/user_defaults.xml" | grep -o '[0-9]\+' || echo 0; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
buttons=("514 235" "108 153" "262 248")
clicks=0
click_next_button() { click ${buttons[clicks++ % 3]}; }

# race_and_end NAME COMMAND: plays into the first race, drives through its first coins and runs COMMAND.
race_and_end() {
    saves=$work/$1
    mkdir "$saves"
    Xvfb -displayfd 3 -screen 0 640x480x24 3>"$work/.display" 2>/dev/null &
    server=$!
    waited=0
    while [ ! -s "$work/.display" ] && ((waited++ < 100)); do sleep 0.1; done
    export DISPLAY=:$(cat "$work/.display")
    (cd / && exec "$game" --save-dir "$saves" --size 568x320) &
    pid=$!
    repeat_until "the title" 'has_saved bootCount' true
    window=$(xdotool search --name '^Kartwheel$' | head -n 1)
    xdotool windowfocus "$window"
    repeat_until "clicks to start a race" 'has_saved course1_1_enter' click_next_button
    repeat_until "Escape to close the help" 'has_saved isFirstPlay' xdotool key Escape
    xdotool keydown Right
    for _ in $(seq 40); do
        click 284 160
        sleep 0.5
    done
    eval "$2"
    for _ in $(seq 40); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "$pid" 2>/dev/null && fail "$1: the game did not end"
    wait "$pid" || fail "$1: the game did not end in order"
    (($(saved_number total) > 0)) || fail "$1: the coins of the race did not reach the bank"
    [ -f "$saves/accmulate.xml" ] || fail "$1: the race was not left in the ordinary way"
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -f "$work/.display"
}

# The terminal that started the game is closed.
race_and_end hangup 'kill -HUP "$pid"'
# The display ends under the game, as when the session is logged out.
race_and_end display 'kill "$server"'
