#!/usr/bin/env bash
# Each mistake must cost one clear line on stderr and a non-zero exit.
# usage: bad_input_test.sh PATH-TO-KARTWHEEL
set -uo pipefail
game=$1
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_RUNTIME_DIR=$saves
status=0

# refuses WORD OPTION...
refuses() {
    local said
    if said=$(timeout 60 "$game" --save-dir "$saves" "${@:2}" 2>&1 >/dev/null) ||
        [[ $said != kartwheel:*"$1"* || $said == *$'\n'* ]]; then
        echo "FAILED: '${*:2}' should be refused in one line with '$1', but gave: $said" >&2
        status=1
    fi
}

refuses "unknown option" --colour
refuses "needs a value" --size
refuses "0x0" --size 0x0
refuses "/nowhere: this is no folder of baked assets" --assets /nowhere
# A folder that cannot be looked into says why.
refuses "/images/hd: cannot open: File name too long" --assets "/$(printf 'n%.0s' {1..300})"
refuses "/dev/null/saves" --save-dir /dev/null/saves
# A folder that is there but takes no file, which even root cannot write into.
refuses "/proc: no file can be written there" --save-dir /proc
if ((EUID != 0)); then
    mkdir "$saves/read-only"
    chmod a-w "$saves/read-only"
    refuses "read-only: no file can be written there" --save-dir "$saves/read-only"
fi
# The game is laid out for a phone held in landscape.
refuses "'640x1136' is no value for --size WxH: the window must be wider than it is tall" --size 640x1136
refuses "'640x640' is no value for --size WxH: the window must be wider than it is tall" --size 640x640
# The probe of a start that was killed while it tried the save folder is cleared away by the next.
touch "$saves/.write-probe.tmp999999999" "$saves/.write-probe.tmp999999999~"
refuses "display"
if [ -e "$saves/.write-probe.tmp999999999" ] || [ ! -e "$saves/.write-probe.tmp999999999~" ]; then
    echo "FAILED: a start should remove the stale probe of the save folder, and only that" >&2
    status=1
fi
# Nor does what lies under the name of its own probe's temporary file hold the start up, or take the
# write: a pipe, or a link to another file. The shell passes its number on to the game.
echo "someone's" >"$saves/elsewhere.txt"
for make in mkfifo "ln -s $saves/elsewhere.txt"; do
    said=$(timeout 60 bash -c "$make "\$1/.write-probe.tmp\$\$" && exec "\$2" --save-dir "\$1"" - "$saves" "$game" 2>&1)
    if [[ $said != "kartwheel: display"* || $(<"$saves/elsewhere.txt") != "someone's" ]]; then
        echo "FAILED: a start should write its probe past a '$make' in its place, but gave: $said" >&2
        status=1
    fi
done
rm "$saves/elsewhere.txt"

# Without --save-dir the saves go to the user's data directory. A data directory that is named empty or
# relative counts as none given, so that the saves neither land at the root nor follow the working folder.
mkdir "$saves/elsewhere"
for data_home in "" "relative/data"; do
    rm -rf "$saves/home"
    mkdir "$saves/home"
    said=$(cd "$saves/elsewhere" && timeout 60 env HOME="$saves/home" XDG_DATA_HOME="$data_home" "$game" 2>&1)
    if [[ $said != "kartwheel: display"* || ! -d $saves/home/.local/share/kartwheel ]] ||
        [ -n "$(ls -A "$saves/elsewhere")" ]; then
        echo "FAILED: with XDG_DATA_HOME='$data_home' the saves should go under HOME, but gave: $said" >&2
        status=1
    fi
done
for home in "" "relative"; do
    said=$(cd "$saves/elsewhere" && timeout 60 env -u XDG_DATA_HOME HOME="$home" "$game" 2>&1)
    if [[ $said != *"user's data directory: it cannot be found"* ]] || [ -n "$(ls -A "$saves/elsewhere")" ]; then
        echo "FAILED: with HOME='$home' there is no user's data directory, but gave: $said" >&2
        status=1
    fi
done

# Without a driver for GL. The GL library may say more on its own lines, but ours must be there, once.
said=$(timeout 60 xvfb-run -a env LIBGL_DRIVERS_PATH=/nowhere "$game" --save-dir "$saves" 2>&1 >/dev/null) && status=1
if [[ $(grep -c '^kartwheel:' <<<"$said") != 1 || $said != *"kartwheel: OpenGL ES 2.0"* ]]; then
    echo "FAILED: without GL the game should say so in one line, but gave: $said" >&2
    status=1
fi
"$game" --help | grep -e --save-dir >/dev/null || status=1
# The script that builds and starts the game tells its usage without building.
if ! diff <("$(dirname "$0")/../../play" --help) <("$game" --help) >&2; then
    echo "FAILED: ./play --help should print the game's usage" >&2
    status=1
fi
exit $status
