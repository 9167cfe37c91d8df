# SPDX-License-Identifier: MIT
# The probes' protocol (ProbeProtocol.h) for the benchmark scripts, which
# source this file. probe_start runs its arguments as the probe, in a
# coprocess whose process is the probe's (PROBE_PID), and returns once the
# probe has said its first line ("ready"). probe_finish asks the probe for
# its polls since then, puts them in probe_polls and waits for it to end.
probe_start() {
    coproc PROBE { exec "$@" 2>/dev/null; }
    read -r _ <&"${PROBE[0]}"
}

probe_finish() {
    echo >&"${PROBE[1]}"
    read -r probe_polls <&"${PROBE[0]}"
    wait "$PROBE_PID" || true
}
