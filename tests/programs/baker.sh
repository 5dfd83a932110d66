#!/usr/bin/env bash
# The baker, run on a small checkout of its own: what it bakes again, and where the results go.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p build/bin content/recipes tools/bake/drawing src/game

# The program finds its build folder from where it lies.
echo '// A generator.' >tools/bake/drawing/DrawingRecipe.cpp
echo '// The game.' >src/game/Rule.cpp
cp "$1/vantrel-bake" build/bin/

expect_bake() {
    local report
    report=$(build/bin/vantrel-bake --source content --cache "${2:-cache}" 2>&1 || true)
    grep -qF "$1" <<<"$report" || { echo "expected '$1', got: $report"; exit 1; }
}
recipe() { echo "{type: DrawingRecipe, drawings: {textures/$1.png: {size: 8, layers: [{noise: {seed: $2}}]}}}" >"content/recipes/$1.yaml"; }

recipe plain 1
recipe packed 2
echo 'extra: [textures/pack*]' >content/Packs.yaml
echo 'copied' >content/note.txt
expect_bake '2 recipes baked'
[ -f build/data/textures/plain.png -a -f build/data/note.txt -a ! -e build/data/textures/packed.png ]
grep -qa textures/packed.png build/delivery/extra.zip

cp build/delivery/extra.zip first.zip
rm -r build/delivery build/packs
expect_bake '2 recipes baked' another-cache
cmp first.zip build/delivery/extra.zip

echo '// Changed.' >>src/game/Rule.cpp
expect_bake '0 recipes baked, 2 unchanged'
recipe plain 3
expect_bake '1 recipes baked, 1 unchanged'
echo '// Changed.' >>tools/bake/drawing/DrawingRecipe.cpp
expect_bake '2 recipes baked'

rm content/recipes/plain.yaml
expect_bake '0 failed'
[ ! -e build/data/textures/plain.png ]

printf 'type: DrawingRecipe\nsiez: 8\n' >content/recipes/wrong.yaml
expect_bake "recipes/wrong.yaml:2: unknown field 'siez'"
