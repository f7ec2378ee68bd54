#!/usr/bin/env bash
# Does what the README tells a newcomer to: the demo, the install, and the program that it shows.
set -euo pipefail
cd "$(dirname "$0")/.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

scripts/demo
cp build/demo.png "$scratch/sheet.png"
scripts/demo "$scratch/sheet.png"
cmp -s build/demo.png "$scratch/sheet.png" && fail "The demo ignored the picture it was given"
scripts/demo

head -c 2000 build/demo.png >"$scratch/damaged.png"
# The header of a picture of 100000 x 100000 pixels.
base64 -d <<<iVBORw0KGgoAAAANSUhEUgABhqAAAYagCAIAAAAnMJyfAAAAAUlEQVQ= >"$scratch/oversized.png"
for case in "missing:No such file" "damaged:cannot read" "oversized:too large"; do
    name=${case%%:*}
    error=$(scripts/demo "$scratch/$name.png" 2>&1 >/dev/null) && fail "The demo took $name.png"
    [[ $error == *"${case#*:}"* && $error != *$'\n'* ]] || fail "For $name.png it said: $error"
    cmp build/demo.png "$scratch/sheet.png"
done

cmake --install build/release --prefix "$scratch"
sed -n '/^```cpp$/,/^```$/{/^```/!p}' README.md >"$scratch/sample.cpp"
g++ -std=c++20 -Wall -Wextra -Werror -I"$scratch/include" "$scratch/sample.cpp" -o "$scratch/sample"
colour=$("$scratch/sample" "$scratch"/lib*/ImageFormats/unorm8_rgbx.so)
[[ $colour == "0.5 0 0.5 1" ]] || fail "The README's program printed: $colour"
