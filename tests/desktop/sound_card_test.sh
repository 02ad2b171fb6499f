#!/usr/bin/env bash
# Where no sound card answers, the game says so in one line of its own and plays on without sound.
# usage: xvfb-run sound_card_test.sh PATH-TO-KARTWHEEL
set -uo pipefail
game=$1
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
# ALSA, asked for a device that no machine has.
export SDL_AUDIODRIVER=alsa AUDIODEV=nowhere SDL_VIDEODRIVER=x11
unset WAYLAND_DISPLAY
echo "leak:libdbus" >"$saves/.suppressions"
export LSAN_OPTIONS=suppressions=$saves/.suppressions

"$game" --save-dir "$saves" 2>"$saves/.stderr" &
pid=$!
for _ in $(seq 120); do
    grep -qs bootCount "$saves"/* && break
    sleep 0.5
done
kill -TERM "$pid"
wait "$pid" || { echo "FAILED: the game did not play on and end in order" >&2; exit 1; }

# A sanitized build adds its report, which says nothing of sound.
said=$(<"$saves/.stderr")
if [[ $(grep -ci 'alsa\|audio\|sound' <<<"$said") != 1 || $said != *"no audio device"* ]]; then
    echo "FAILED: without a sound card the game should say so in one line, but gave: $said" >&2
    exit 1
fi
