#!/usr/bin/env bash
# Figures of the wizard (not a test): a burst of 1,000 discovery replies on a lab segment (rows
# listed, time from the first row to the last), and the peak memory of `harrier --demo` against a
# bare Qt dialog. Needs root for the lab's network namespaces; builds the release tree first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release > /dev/null

devices=${DEVICES:-1000}
prefix="bench$$"
lab=tests/lab/lab.sh
trap '$lab down $prefix > /dev/null 2>&1 || true' EXIT
first=$($lab up "$prefix" wiz "dev:extra=$devices" | awk '$1 == "extra" && !found { print $4; found = 1 }')

log=$(mktemp)
ip netns exec "$prefix-dev" build/sim/harrier-sim --devices "$devices" --first-address "$first" \
    --log "$log" --run-seconds 120 > /dev/null &
disown
for _ in $(seq 1 100); do grep -q '"event":"ready"' "$log" 2>/dev/null && break; sleep 0.1; done

coproc DRIVER { timeout 90 ip netns exec "$prefix-wiz" build/tests/lab/wizard/wizard_driver; }
result=""
while IFS= read -r -t 60 line <&"${DRIVER[0]}"; do
    case $line in
        '{"event":"ready"}') echo "wait-rows $devices 20000" >&"${DRIVER[1]}" ;;
        *'"rows":'*) result=$line; break ;;
    esac
done
echo quit >&"${DRIVER[1]}"
wait "$DRIVER_PID" || true
python3 - "$devices" "$result" <<'PY'
import json, sys
want = int(sys.argv[1]); r = json.loads(sys.argv[2])
print(f"discovery burst: {len(r['rows'])} of {want} rows listed; first row at {r['firstRowMs']:.0f} ms, "
      f"last row at {r['lastRowMs']:.0f} ms: {r['lastRowMs'] - r['firstRowMs']:.0f} ms from first to last")
PY
rm -f "$log"

peak() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1; }
export QT_QPA_PLATFORM=offscreen
wizard=$(XDG_RUNTIME_DIR=$(mktemp -d) peak timeout -s INT 3 build/app/harrier --demo || true)
bare=$(peak build/tests/bench/bare_dialog)
echo "peak memory: harrier --demo ${wizard} KiB, bare Qt dialog ${bare} KiB"
