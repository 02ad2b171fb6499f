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
parent=
trap 'kill $pid $parent $server 2>/dev/null || true; rm -rf "$work"' EXIT

# start_alone and start_in_terminal start the game. Each sets `pid` to the game's process and `parent` to
# the one whose exit status is the game's.
start_alone() {
    (cd / && exec "$game" --save-dir "$saves" --size 568x320) &
    pid=$!
    parent=$pid
}

# As the foreground job of an interactive shell in a terminal, which closes on SIGUSR1 to `parent`.
start_in_terminal() {
    rm -f "$work/.pid"
    "$(dirname "$0")/terminal.py" "$work/.pid" "$game" --save-dir "$saves" --size 568x320 &
    parent=$!
    for _ in $(seq 100); do
        [ -s "$work/.pid" ] && break
        kill -0 "$parent" 2>/dev/null || fail "the terminal ended before the game started"
        sleep 0.1
    done
    pid=$(cat "$work/.pid")
}

# race_and_end NAME START COMMAND: starts the game with START, plays into the first race, drives through
# its first coins and runs COMMAND.
race_and_end() {
    saves=$work/$1
    mkdir "$saves"
    Xvfb -displayfd 3 -screen 0 640x480x24 3>"$work/.display" 2>/dev/null &
    server=$!
    waited=0
    while [ ! -s "$work/.display" ] && ((waited++ < 100)); do sleep 0.1; done
    export DISPLAY=:$(cat "$work/.display")
    $2
    enter_first_race
    xdotool keydown Right
    for _ in $(seq 40); do
        click 284 160
        sleep 0.5
    done
    eval "$3"
    # Banking and writing the saves is quick, but a machine that runs many tests at once may be slow.
    for _ in $(seq 120); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "$pid" 2>/dev/null && fail "$1: the game did not end"
    wait "$parent" || fail "$1: the game did not end in order"
    (($(saved_number total) > 0)) || fail "$1: the coins of the race did not reach the bank"
    [ -f "$saves/accmulate.xml" ] || fail "$1: the race was not left in the ordinary way"
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -f "$work/.display"
}

# The terminal that started the game is closed. Its shell passes a hang-up on to the game, and the system
# sends another when the shell has gone.
race_and_end terminal start_in_terminal 'kill -USR1 "$parent"'
# The display ends under the game, as when the session is logged out.
race_and_end display start_alone 'kill "$server"'
