#!/usr/bin/env bash
# Does what the README tells a newcomer to: the demo, the install, and the program that it shows.
source "$(dirname "$0")/../scripts/common.sh"
require_packages python3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

scripts/demo
python3 tests/png.py same build/demo.png docs/demo.png || fail "The demo's sheet is not docs/demo.png"
cp build/demo.png "$scratch/sheet.png"
scripts/demo "$scratch/sheet.png"
cmp -s build/demo.png "$scratch/sheet.png" && fail "The demo ignored the picture it was given"

python3 tests/png.py twins "$scratch"
for picture in untagged linear; do
    scripts/demo "$scratch/$picture-8.png"
    cp build/demo.png "$scratch/$picture.png"
    for twin in 8-interlaced 16 16-interlaced; do
        scripts/demo "$scratch/$picture-$twin.png"
        cmp -s build/demo.png "$scratch/$picture.png" ||
            fail "$picture-$twin.png made another sheet than $picture-8.png"
    done
done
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
