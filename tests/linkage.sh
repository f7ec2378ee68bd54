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

expect_none "The exports differ from the six tables" "$(
    diff <(printf '%s\n' __FunctionTable{,Transposed}_{SSE3,SSE41,AVX10} | sort) \
        <(nm -D --defined-only -j "$library" | sort))"
expect_none "Unexpected imports" "$(
    nm -D --undefined-only -j "$library" | grep -vE '^(memset|memcpy|__stack_chk_fail)(@|$)')"
expect_none "Dependencies, initialisation or relocated code" "$(
    readelf -d "$library" | grep -E 'NEEDED|INIT|FINI|TEXTREL' | grep -v 'libc\.so')"
expect_none "Writable state" "$(size -A "$library" | awk '$1 ~ /^\.t?(data|bss)$/ && $2 > 0')"
expect_none "Weak functions that several builds define" "$(
    nm --defined-only "$@" | awk '$2 == "W" { print $3 }' | sort | uniq -d)"

exit $status
