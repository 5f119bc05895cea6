#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Kestrel developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and runs the libFuzzer targets straight from their sources with clang++: `protocol`,
# the datagram readers; `reply_gate`, the reply gate of the sequencing; `exchange`, the exchange
# engine; `apply_document`, the reader of harrier-cli apply's document, the one that needs Qt Core
# and yaml-cpp (found by pkg-config; Qt built by g++ links with clang++ all the same).
#
#   fuzz.sh build TARGET OUTPUT            compiles TARGET's fuzzer into OUTPUT
#   fuzz.sh run TARGET FUZZER SECONDS DIR  fuzzes for SECONDS from TARGET's committed seeds; new
#                                          inputs and any finding go to DIR, emptied first.
#                                          Fails on any finding.
#   fuzz.sh campaign SECONDS [DIR]         builds every fuzzer into DIR (build-fuzz at the top of
#                                          the checkout) and runs them two at a time, one a core,
#                                          SECONDS in all: each pair for its share. The grown
#                                          corpora stay in DIR for the next campaign. Prints each
#                                          one's final figures; fails on any finding.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
targets=(protocol reply_gate exchange apply_document)

usage() {
    echo "usage: fuzz.sh build TARGET OUTPUT | run TARGET FUZZER SECONDS DIR |" \
        "campaign SECONDS [DIR]   (TARGET: ${targets[*]})" >&2
    exit 2
}

sources() {
    case $1 in
        protocol)
            echo "$here/protocol_fuzz.cpp $root/protocol/find_tag.cpp" \
                "$root/protocol/value_codec.cpp $root/protocol/request_builder.cpp" \
                "$root/protocol/mac_address.cpp"
            ;;
        reply_gate) echo "$here/reply_gate_fuzz.cpp $root/core/sequencing.cpp" ;;
        exchange)
            echo "$here/exchange_fuzz.cpp $here/exchange_replies.cpp $root/core/exchange.cpp" \
                "$root/core/sequencing.cpp $root/core/settings_check.cpp" \
                "$root/core/clock_fields.cpp $root/core/settings_codec.cpp" \
                "$root/core/discovery_rounds.cpp" \
                "$root/protocol/find_tag.cpp $root/protocol/value_codec.cpp" \
                "$root/protocol/request_builder.cpp $root/protocol/mac_address.cpp"
            ;;
        apply_document)
            echo "$here/apply_document_fuzz.cpp $root/cli/apply_document.cpp" \
                "$root/cli/cli_request.cpp $root/cli/server_match.cpp" \
                "$root/cli/settings_table.cpp $root/cli/option_rows.cpp" \
                "$root/cli/setting_rows.cpp $root/cli/setting_value.cpp $root/cli/cli_output.cpp" \
                "$root/core/details_rows.cpp $root/res/core_strings.cpp $root/res/string_table.cpp" \
                "$root/core/server_name.cpp $root/protocol/find_tag.cpp" \
                "$root/protocol/value_codec.cpp $root/protocol/request_builder.cpp" \
                "$root/protocol/mac_address.cpp $root/platform/wire_code_page.cpp"
            ;;
        *) usage ;;
    esac
}

# What a target needs beyond its sources.
flags() {
    case $1 in
        apply_document) echo "-fPIC $(pkg-config --cflags --libs Qt6Core yaml-cpp)" ;;
    esac
}

seeds() {
    case $1 in
        protocol) echo "$here/corpus" ;;
        reply_gate) echo "$here/corpus_gate" ;;
        exchange) echo "$here/corpus_exchange" ;;
        apply_document) echo "$here/corpus_apply" ;;
        *) usage ;;
    esac
}

build() {
    local target=$1 output=$2 files extra
    files=$(sources "$target")
    extra=$(flags "$target")
    # shellcheck disable=SC2086 # the lists of sources and flags split on purpose
    "${CXX_FUZZ:-clang++}" -std=c++20 -g -O1 -Wall -Wextra -Wpedantic -Werror \
        -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
        -I "$root" $files $extra -o "$output"
}

# New inputs land in the first corpus folder only, so the committed seeds stay as they are.
fuzz() {
    local target=$1 fuzzer=$2 seconds=$3 work=$4 seedDir
    seedDir=$(seeds "$target")
    mkdir -p "$work/corpus"
    "$fuzzer" -max_total_time="$seconds" -max_len=1024 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$work/" \
        "$work/corpus" "$seedDir"
}

case ${1:-} in
    build)
        [[ $# -eq 3 ]] || usage
        build "$2" "$3"
        ;;
    run)
        [[ $# -eq 5 ]] || usage
        rm -rf "$5"
        fuzz "$2" "$3" "$4" "$5"
        ;;
    campaign)
        [[ $# -ge 2 && $# -le 3 ]] || usage
        seconds=$2 dir=${3:-$root/build-fuzz}
        mkdir -p "$dir"
        dir=$(cd "$dir" && pwd)
        for target in "${targets[@]}"; do
            echo "== Building $dir/${target}_fuzzer"
            build "$target" "$dir/${target}_fuzzer"
        done
        # Two cores: two targets at a time, each pair for its share of the time.
        pairs=$(((${#targets[@]} + 1) / 2))
        share=$((seconds / pairs > 0 ? seconds / pairs : 1))
        failed=0
        for ((first = 0; first < ${#targets[@]}; first += 2)); do
            pair=("${targets[@]:first:2}")
            declare -A pids=()
            for target in "${pair[@]}"; do
                mkdir -p "$dir/$target"
                echo "== Fuzzing $target for $share s, log in $dir/$target/log"
                fuzz "$target" "$dir/${target}_fuzzer" "$share" "$dir/$target" \
                    >"$dir/$target/log" 2>&1 &
                pids[$target]=$!
            done
            for target in "${pair[@]}"; do
                status=0
                wait "${pids[$target]}" || status=$?
                echo "== $target: $(find "$dir/$target/corpus" -type f | wc -l) inputs in $dir/$target/corpus"
                grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' \
                    "$dir/$target/log" || true
                if [[ $status -ne 0 ]]; then
                    failed=1
                    echo "== $target FAILED (exit $status):" >&2
                    grep -E 'broken promise|ERROR:|SUMMARY:|Test unit written to' "$dir/$target/log" >&2 ||
                        tail -n 20 "$dir/$target/log" >&2
                fi
            done
        done
        exit $failed
        ;;
    *)
        usage
        ;;
esac
