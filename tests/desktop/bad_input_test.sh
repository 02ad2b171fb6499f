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
refuses "/nowhere" --assets /nowhere
refuses "/dev/null/saves" --save-dir /dev/null/saves
refuses "display"
"$game" --help | grep -e --save-dir >/dev/null || status=1
exit $status
