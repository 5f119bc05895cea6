#!/usr/bin/env bash
# Builds and runs the libFuzzer target of the datagram readers, straight from the protocol
# sources (they need no Qt) with clang++.
#
#   fuzz.sh build OUTPUT            compiles the fuzzer into OUTPUT
#   fuzz.sh run FUZZER SECONDS DIR  fuzzes for SECONDS from the committed seeds; new inputs and
#                                   any finding go to DIR. Fails on any finding.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

case ${1:-} in
    build)
        output=$2
        "${CXX_FUZZ:-clang++}" -std=c++20 -g -O1 -Wall -Wextra -Wpedantic -Werror \
            -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
            -I "$root" \
            "$here/protocol_fuzz.cpp" \
            "$root/protocol/find_tag.cpp" "$root/protocol/value_codec.cpp" \
            "$root/protocol/request_builder.cpp" \
            -o "$output"
        ;;
    run)
        fuzzer=$2 seconds=$3 work=$4
        rm -rf "$work"
        mkdir -p "$work/corpus"
        # New inputs land in the first corpus folder only, so the committed seeds stay as they are.
        "$fuzzer" -max_total_time="$seconds" -max_len=1024 -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$work/" \
            "$work/corpus" "$here/corpus"
        ;;
    *)
        echo "usage: fuzz.sh build OUTPUT | run FUZZER SECONDS DIR" >&2
        exit 2
        ;;
esac
