#!/usr/bin/env bash
# Installs packages through stand-ins for the package tools, which install nothing, and checks that the
# script says what it installs and lets the tools' progress through.
# usage: install_packages_test.sh PATH-TO-SOURCES
set -euo pipefail
sources=$1
tools=$(mktemp -d)
trap 'rm -rf "$tools"' EXIT

cat >"$tools/dpkg-query" <<'TOOL'
#!/bin/sh
# Of the packages to play, only cmake is installed.
if [ "$3" = cmake ]; then echo installed; else echo not-installed; fi
TOOL
cat >"$tools/apt-get" <<'TOOL'
#!/bin/sh
# Quiet at level 2, as apt-get is.
for argument; do
    [ "$argument" = -qq ] && exit 0
    last=$argument
done
[ "$1" = update ] && echo "Reading package lists..." || echo "Setting up $last"
TOOL
printf '#!/bin/sh\nexec "$@"\n' >"$tools/sudo"
chmod +x "$tools"/*

said=$(PATH=$tools:$PATH "$sources/scripts/install-packages" play 2>&1)
fail() {
    echo "FAILED: $1, but it said:" >&2
    echo "$said" >&2
    exit 1
}
[[ $said == *"g++ ninja-build pkg-config"* ]] || fail "it should name what it installs"
[[ $said != *" cmake "* ]] || fail "it should leave out what is installed"
[[ $said == *"Reading package lists..."* && $said == *"Setting up fonts-quicksand"* ]] ||
    fail "the progress of apt-get should show"
