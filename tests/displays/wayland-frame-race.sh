# SPDX-License-Identifier: MIT
# Sourced by weston-run and sway-run.
#
# Qt 6.4 destroys a window's pending frame callback on the GUI thread while
# its frame-event thread may be destroying the same callback as it arrives;
# libwayland then aborts the process. A window hidden within a frame of its
# last paint can meet it, rarely (none in 88 runs of the busiest suite under
# load, one in a CI run). The race is in Qt's Wayland plugin itself.
#
# run_past_frame_race OUTPUT COMMAND [ARG…]
#   Runs the command with its output also kept in OUTPUT. A run that ends in
#   that abort, and only in it, is said so and run once more; any other
#   failure stands. Returns the status of the last run.
frame_race="wl_proxy_unref: Assertion \`proxy->refcount > 0' failed"

run_past_frame_race() {
    local output=$1 status=0
    shift
    "$@" 2>&1 | tee "$output" || status=${PIPESTATUS[0]}
    if [[ $status -ne 0 ]] && grep -qF "$frame_race" "$output"; then
        echo "${0##*/}: the run ended in Qt 6.4's frame-callback race ($frame_race); running it once more" >&2
        status=0
        "$@" 2>&1 | tee "$output" || status=${PIPESTATUS[0]}
    fi
    return "$status"
}
