#!/bin/sh
# Runs one menus scenario and checks what it printed. Usage:
#   menus-check.sh DRIVE SCRIPT SEED [PATTERN...]
# It fails when the script fails, when the game logs an error, or when a PATTERN (an extended
# regular expression over the output lines) is missing; a PATTERN after a "!" must not appear.
set -u
drive=$1 script=$2 seed=$3
shift 3
out=$(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null "$drive" --seed "$seed" "$script" 2>&1)
code=$?
echo "$out" | grep -E 'drive:|"log":"(error|warning)"|"key"' | head -40
[ $code -eq 0 ] || { echo "menus-check: the script stopped (exit $code)"; exit 1; }
if echo "$out" | grep -q '"log":"error"'; then echo "menus-check: the game logged an error"; exit 1; fi
for pattern in "$@"; do
    case $pattern in
    !*) if echo "$out" | grep -Eq -- "${pattern#!}"; then echo "menus-check: unwanted: ${pattern#!}"; exit 1; fi ;;
    *) echo "$out" | grep -Eq -- "$pattern" || { echo "menus-check: missing: $pattern"; exit 1; } ;;
    esac
done
exit 0
