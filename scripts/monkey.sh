#!/usr/bin/env bash
# The long monkey run: many more random sequences per window than the test
# command runs (1000 unless given: bash scripts/monkey.sh 5000), on the
# optimised build, in two shards side by side. Prints per window the
# sequences, actions and failures; a failure prints its seed and how to
# replay it. The full output stays in build/monkey-long-*.log.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
bash "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
export DAVUREDAV_MONKEY_SEQUENCES=${1:-1000}

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$root/build" -j2 --target monkey_tests

start=$SECONDS
pids=()
for shard in 0 1; do
  GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=$shard "$root/build/tests/monkey/monkey_tests" \
    >"$root/build/monkey-long-$shard.log" 2>&1 &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
grep -h -E '^\[monkey\]|Failure|FAILED|\*\*\*|^window |^replay: ' "$root"/build/monkey-long-*.log || true
echo "monkey: $DAVUREDAV_MONKEY_SEQUENCES sequences per window, $((SECONDS - start)) s, $([ $status = 0 ] && echo passed || echo FAILED)"
exit $status
