#!/usr/bin/env bash
# The batch command against the tool a surveyor would otherwise use: PROJ's
# cs2cs, from JGD2011 latitude and longitude (EPSG:6668) to JGD2011 / Japan
# Plane Rectangular CS IX (EPSG:6677), and davuredav-batch bl2xy --zone 9, on
# the same file of random points, both as whole processes. Each is timed three
# times (the best counts); their X and Y must agree to 1 mm; the ratio of their
# times is printed (goal: davuredav-batch at least twice as fast). Then the
# memory check: a file of ten million lines converted in under 50 MB of
# resident memory.
#   bash bench/batch_vs_cs2cs.sh [lines, 1000000] [lines of the memory check, 10000000; 0 skips it]
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build" -j2 --target davuredav-batch >/dev/null
batch="$root/build/batch/davuredav-batch"
lines=${1:-1000000}
memoryLines=${2:-10000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Latitude and longitude in decimal degrees over zone 9 and around it.
points() {
  awk -v n="$1" 'BEGIN { srand(9); for (i = 0; i < n; ++i) printf "%.9f %.9f\n", 34 + 4 * rand(), 138 + 3.7 * rand() }'
}

# best NAME COMMAND...: runs the command three times (input and output as the
# command says) and prints the best elapsed and processor seconds.
best() {
  local name=$1 wall cpu bestWall="" bestCpu=""
  shift
  for _ in 1 2 3; do
    /usr/bin/time -f "%e %U %S" -o "$work/time" "$@"
    read -r wall user system < "$work/time"
    cpu=$(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')
    if [ -z "$bestWall" ] || awk -v a="$wall" -v b="$bestWall" 'BEGIN { exit !(a < b) }'; then bestWall=$wall; fi
    if [ -z "$bestCpu" ] || awk -v a="$cpu" -v b="$bestCpu" 'BEGIN { exit !(a < b) }'; then bestCpu=$cpu; fi
  done
  echo "$bestWall $bestCpu" > "$work/$name.best"
  printf '%-16s %7s s elapsed, %7s s processor\n' "$name" "$bestWall" "$bestCpu"
}

points "$lines" > "$work/points.txt"
echo "$lines points of zone 9 ($(du -h "$work/points.txt" | cut -f1)):"
best cs2cs sh -c "cs2cs -f %.4f EPSG:6668 EPSG:6677 < '$work/points.txt' > '$work/cs2cs.txt'"
best davuredav-batch sh -c "'$batch' bl2xy --zone 9 --angles deg '$work/points.txt' '$work/batch.txt' 2>/dev/null"

# X and Y of both, to 1 mm: cs2cs writes "X<tab>Y 0.0000", the batch the
# line, then X, Y, the convergence and the scale factor.
paste -d ' ' "$work/cs2cs.txt" "$work/batch.txt" | awk -v n="$lines" '
  { split($0, f, /[ \t]+/); dx = f[1] - f[6]; dy = f[2] - f[7]; d = dx * dx + dy * dy; if (d > worst) worst = d; ++count }
  END {
    printf "largest difference of X and Y: %.4f mm over %d points\n", sqrt(worst) * 1000, count
    if (count != n || sqrt(worst) > 0.001) { print "the outputs do not agree to 1 mm"; exit 1 }
  }'
read -r csWall csCpu < "$work/cs2cs.best"
read -r ourWall ourCpu < "$work/davuredav-batch.best"
awk -v a="$csWall" -v b="$ourWall" -v c="$csCpu" -v d="$ourCpu" 'BEGIN {
  if (b > 0 && d > 0) printf "davuredav-batch is %.2f times as fast as cs2cs elapsed, %.2f times in processor time (goal: 2)\n", a / b, c / d
  else print "too few points to time" }'

if [ "$memoryLines" -gt 0 ]; then
  rm -f "$work"/*.txt
  points "$memoryLines" > "$work/many.txt"
  /usr/bin/time -f "%e %M" -o "$work/memory" sh -c "'$batch' bl2xy --zone 9 --angles deg '$work/many.txt' - > /dev/null 2>&1"
  read -r seconds kilobytes < "$work/memory"
  awk -v n="$memoryLines" -v s="$seconds" -v k="$kilobytes" 'BEGIN {
    printf "%d lines in %.1f s, largest resident memory %.1f MB (goal: under 50 MB)\n", n, s, k / 1024
    exit !(k / 1024 < 50) }'
fi
