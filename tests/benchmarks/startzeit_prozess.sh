#!/usr/bin/env bash
# Start-up as the user sees it: from launching the process until its first top-level window is visible
# on a real X server (Xvfb, 1280x1024), for the program and for an empty Qt window side by side, runs
# interleaved. Prints the median of each and the ratio. A benchmark, not a test: run it by hand.
#   bash tests/benchmarks/startzeit_prozess.sh [BAUVERZEICHNIS] [LAEUFE]
set -euo pipefail
BAU="$(cd "${1:-build}" && pwd)"
LAEUFE="${2:-7}"
for w in Xvfb xdotool; do command -v "$w" >/dev/null || { echo "$w fehlt (apt-get install xvfb xdotool)"; exit 2; }; done
ANZEIGE=":$((90 + RANDOM % 100))"
Xvfb "$ANZEIGE" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB=$!
ARBEIT="$(mktemp -d)"
trap 'kill $XVFB 2>/dev/null; rm -rf "$ARBEIT"' EXIT
export DISPLAY="$ANZEIGE"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

# Milliseconds from the launch of $1 until a visible window of that process exists.
messe() {
    local start pid ende
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "abgebrochen: $*" >&2; return 1; }
        sleep 0.002
    done
    ende=$(date +%s%N)
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true
    echo $(((ende - start) / 1000000))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

cd "$ARBEIT"
messe "$BAU/zalvano" >/dev/null; messe "$BAU/tests/benchmarks/leeres_fenster" >/dev/null # warm the caches
programm=(); leer=()
for _ in $(seq "$LAEUFE"); do
    programm+=("$(messe "$BAU/zalvano")")
    leer+=("$(messe "$BAU/tests/benchmarks/leeres_fenster")")
done
mp=$(printf '%s\n' "${programm[@]}" | median)
ml=$(printf '%s\n' "${leer[@]}" | median)
echo "zalvano:        ${programm[*]} ms, Median $mp ms"
echo "leeres Fenster: ${leer[*]} ms, Median $ml ms"
awk -v p="$mp" -v l="$ml" 'BEGIN { printf "Verhältnis: %.2f\n", p / l }'
