# What the tests that play the real program in a real window share. They set `saves` to the save folder
# and `pid` to the game's process; `enter_first_race` sets `window`.

export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
unset WAYLAND_DISPLAY

# SDL never shuts D-Bus down, which a sanitized build would report as the game's leak.
# keep_dbus_out_of_leaks FOLDER: the suppressions go in FOLDER.
keep_dbus_out_of_leaks() {
    echo "leak:libdbus" >"$1/.suppressions"
    export LSAN_OPTIONS=suppressions=$1/.suppressions
}

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# repeat_until WHAT CONDITION ACTION...: the game ignores input during fades, so the action is repeated.
repeat_until() {
    for _ in $(seq 240); do
        eval "$2" && return
        kill -0 "$pid" 2>/dev/null || fail "the game ended before $1"
        "${@:3}"
        sleep 0.5
    done
    fail "waited in vain for $1"
}

has_saved() { grep -qs "$1" "$saves"/*; }
saved_number() { grep -A1 "<key>$1</key>" "$saves/user_defaults.xml" | grep -o '[0-9]\+' || echo 0; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# The title's start button, the first course's panel and the board's start button, in turn.
buttons=("514 235" "108 153" "262 248")
clicks=0
click_next_button() { click ${buttons[clicks++ % 3]}; }

# Waits for the title of a game started at 568x320, clicks into the first race and closes its help.
enter_first_race() {
    repeat_until "the title" 'has_saved bootCount' true
    window=$(xdotool search --name '^Kartwheel$' | head -n 1)
    xdotool windowfocus "$window"
    repeat_until "clicks to start a race" 'has_saved course1_1_enter' click_next_button
    repeat_until "Escape to close the help" 'has_saved isFirstPlay' xdotool key Escape
}
