#!/usr/bin/env bash
# Builds each layer target: a forbidden include must fail because its header
# is not found (not for any other reason), an allowed one must compile.
set -u
build=$1
shift
status=0
for entry in "$@"; do
    IFS=: read -r kind target header <<<"$entry"
    output=$(cmake --build "$build" --target "$target" 2>&1)
    built=$?
    if [[ $kind == allowed ]]; then
        if [[ $built -ne 0 ]]; then
            echo "FAIL $target: an allowed include does not compile"
            echo "$output" | tail -20
            status=1
        else
            echo "ok   $target compiles"
        fi
    elif [[ $built -eq 0 ]]; then
        echo "FAIL $target: $header is reachable from below"
        status=1
    elif ! grep -q "$header: No such file or directory" <<<"$output"; then
        echo "FAIL $target: failed for another reason than the missing $header"
        echo "$output" | tail -20
        status=1
    else
        echo "ok   $target: $header not found"
    fi
done
exit $status
