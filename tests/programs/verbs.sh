#!/usr/bin/env bash
# Every verb that a play script can say is documented.
set -euo pipefail
doc="$(dirname "$0")/../../docs/playtest.md"
missing=$("$1/vantrel-playtest" verbs | awk '{ print $1 }' | while read -r verb; do
    grep -qE '`'"$verb"'[ `]' "$doc" || echo "$verb"
done)
[ -z "$missing" ] || { echo "docs/playtest.md does not name:" $missing; exit 1; }
