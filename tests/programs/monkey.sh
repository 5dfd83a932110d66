#!/usr/bin/env bash
# Random play meets no error and no dead end, and comes out the same for the same seed.
set -euo pipefail

play() { "$1/vantrel-playtest" --monkey 4 --seed "$2" | grep '^fingerprint'; }

first=$(play "$1" 1)
again=$(play "$1" 1)
other=$(play "$1" 2)
[ "$first" = "$again" ] || { echo "two runs with one seed differ"; exit 1; }
[ "$first" != "$other" ] || { echo "the seed makes no difference"; exit 1; }
