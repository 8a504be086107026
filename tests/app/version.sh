#!/bin/sh
# The version the main menu shows is the one `kraakel --version` prints: both come from the
# build.
set -u
kraakel=$1 drive=$2
version=$("$kraakel" --version | sed -n 's/^Kraakel \([^ ]*\).*/\1/p')
[ -n "$version" ] || { echo "kraakel --version printed no version"; exit 1; }
out=$(printf 'set RoundCount int 3\nuntil EnterMenu 8\nwait 1\ntexts\n' |
    SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$drive" - 2>&1)
printf '%s\n' "$out" | grep '"texts"' | grep -q "\"text\":\"$version\"" && exit 0
echo "the main menu does not show $version:"
printf '%s\n' "$out" | grep '"texts"'
exit 1
