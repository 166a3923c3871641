# SPDX-License-Identifier: MIT
# shellcheck shell=bash disable=SC2154 # bench_graph_recorder: the sourcing script sets it
# The PipeWire recorder that gets a node's sound in the graph cycle in which the sink takes it,
# for the benchmark scripts (beside bench-session.sh, sourced after it).
#
#   start_graph_recorder FILE NODE   tonvex-graph-recorder of node NODE into FILE (+ FILE.stamps:
#                                    each sample's time is when it reached the sink's input);
#                                    returns once data arrives. It asks for the largest quantum,
#                                    so the graph keeps the one the program asks for.
#   stop_graph_recorder              ends it (the files keep everything written)

bench_graph_recorder_pid=""

start_graph_recorder() {
    bench_recording=$1
    : >"$bench_recording"
    : >"$bench_recording.stamps"
    "$bench_graph_recorder" "$bench_recording" "$2" 2>>"$E2E_ARTIFACTS/graph-recorder.log" &
    bench_graph_recorder_pid=$!
    register_pid "$bench_graph_recorder_pid" tonvex-graph-recorder
    local deadline=$((SECONDS + ${E2E_START_TIMEOUT:-60}))
    until [ -s "$bench_recording" ]; do
        kill -0 "$bench_graph_recorder_pid" 2>/dev/null ||
            bench_fail "the graph recorder of $2 ended (graph-recorder.log)"
        [ "$SECONDS" -lt "$deadline" ] || bench_fail "no sound from node $2"
        sleep 0.05
    done
}

stop_graph_recorder() {
    if [ -n "$bench_graph_recorder_pid" ]; then
        _e2e_stop_pid "$bench_graph_recorder_pid" tonvex-graph-recorder
        bench_graph_recorder_pid=""
    fi
}
