#!/usr/bin/env bash
# Checks what the library exports, imports and runs when loaded, and that its builds share no code.
# Usage: linkage.sh LIBRARY OBJECT...
set -euo pipefail
export LC_ALL=C

library=$1
shift
status=0

expect_none() {
    [[ -z $2 ]] && return
    printf '%s:\n%s\n' "$1" "$2"
    status=1
}

# Assignments, so that a tool that fails ends the script.
exports=$(nm -D --defined-only -j "$library")
imports=$(nm -D --undefined-only -j "$library")
dynamic=$(readelf -d "$library")
sections=$(size -A "$library")
symbols=$(nm --defined-only "$@")

expect_none "The exports differ from the six tables" "$(
    diff <(printf '%s\n' __FunctionTable{,Transposed}_{SSE3,SSE41,AVX10} | sort) <(sort <<<"$exports"))"
expect_none "Unexpected imports" "$(grep -vE '^(memset|memcpy|__stack_chk_fail)(@|$)' <<<"$imports")"
expect_none "Dependencies, initialisation or relocated code" "$(
    grep -E 'NEEDED|INIT|FINI|TEXTREL' <<<"$dynamic" | grep -v 'libc\.so')"
expect_none "Writable state" "$(awk '$1 ~ /^\.t?(data|bss)$/ && $2 > 0' <<<"$sections")"
expect_none "Weak functions that several builds define" "$(
    awk '$2 == "W" { print $3 }' <<<"$symbols" | sort | uniq -d)"

exit $status
