#!/usr/bin/env bash
# Plays the real program in a real window, by mouse and keys, and watches its save folder.
# usage: xvfb-run window_test.sh PATH-TO-KARTWHEEL PATH-TO-CLOSE-WINDOW
set -euo pipefail
game=$1
close_window=$2
saves=$(mktemp -d)
source "$(dirname "$0")/real_window.sh"
keep_dbus_out_of_leaks "$saves"

cd /
"$game" --save-dir "$saves" --size 568x320 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$saves"' EXIT

enter_first_race

# Clicks in the middle cut the preview short and choose the first controls, and miss them in the race.
# Later the keys drive on.
for clicked in $(seq 50); do
    ((clicked == 20)) && xdotool keydown Right
    click 284 160
    sleep 0.5
done
xdotool keyup Right
# As a window manager does when the window's close button is clicked.
"$close_window" "$window"
wait "$pid" || fail "closing the window did not end the game in order"
[ -f "$saves/accmulate.xml" ] || fail "the race was not left in the ordinary way"
(($(saved_number total) > 0)) || fail "the coins of the race did not reach the bank"

"$game" --save-dir "$saves" --size 568x320 &
pid=$!
repeat_until "the second start" '[ "$(saved_number bootCount)" = 2 ]' true
kill -TERM "$pid"
wait "$pid" || fail "SIGTERM did not end the game in order"

# A limit on the size of files fails every save, as a full disk does. The game plays on, and the saves
# stay as they were.
cp -r "$saves" "$saves.before"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$saves" "$saves.before"' EXIT
bash -c 'ulimit -f 0 && exec "$@"' - "$game" --save-dir "$saves" --size 568x320 2> >(cat >"$saves.before/log") &
pid=$!
repeat_until "the title's failed save" 'grep -qs "File too large" "$saves.before/log"' true
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the game ended when it could not save"
kill -TERM "$pid"
wait "$pid" || fail "SIGTERM did not end the game in order after a failed save"
rm "$saves.before/log"
diff -r "$saves.before" "$saves" >&2 || fail "a save that failed changed the save folder"

# Started with stderr closed, as some launchers do, the game must not take a file or connection of its
# own for stderr and write its log into that. Here the log has a line for a damaged save.
printf damaged >"$saves/power.xml"
"$game" --save-dir "$saves" --size 568x320 2>&- &
pid=$!
repeat_until "the title with stderr closed" '[ -f "$saves/power.xml.damaged" ]' true
sleep 2
kill -TERM "$pid"
repeat_until "the end after SIGTERM with stderr closed" '! kill -0 "$pid" 2>/dev/null' true
wait "$pid" || fail "SIGTERM did not end the game in order with stderr closed"
