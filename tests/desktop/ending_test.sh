#!/usr/bin/env bash
# Ends the real program in the middle of a race in ways that a desktop ends a program, and checks that
# the race's coins reach the bank and that the game leaves with success each time.
# usage: ending_test.sh PATH-TO-KARTWHEEL
# It starts a display of its own, since one way is for the display to go.
set -euo pipefail
game=$1
work=$(mktemp -d)
source "$(dirname "$0")/real_window.sh"
keep_dbus_out_of_leaks "$work"
pid=
server=
trap 'kill $pid $server 2>/dev/null || true; rm -rf "$work"' EXIT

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
    enter_first_race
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
