# SPDX-License-Identifier: MIT
# Sourced by the scripts that make the long builds (Qt for Windows, the Wine
# prefixes, the emulated PC) and keep them outside the clone for the next
# run. An entry is a folder that counts only once it holds the marker
# .complete, so a half-made one is never taken; one maker at a time holds
# the entry's lock, and a maker that waited takes what the other made.
#   cache_root       PANEL_BUILD_CACHE, or /var/cache/daqpanel
#   cache_own_root   makes that folder, if need be, and makes it ours
#   cache_fill DIR WHAT MAKE [ARG…]
#                    makes the entry DIR, unless it is complete, by running
#                    MAKE ARG… DIR on an empty DIR; says on standard error
#                    what it did, naming the entry WHAT
source "$(dirname "${BASH_SOURCE[0]}")/as-root.sh"

cache_root() {
    echo "${PANEL_BUILD_CACHE:-/var/cache/daqpanel}"
}

cache_own_root() {
    as_root mkdir -p "$(cache_root)"
    as_root chown "$(id -u):$(id -g)" "$(cache_root)"
}

cache_fill() {
    local dir=$1 what=$2 lock
    shift 2
    if [[ -f $dir/.complete ]]; then
        echo "$what: $dir (cached)" >&2
        return 0
    fi
    cache_own_root
    exec {lock}> "$dir.lock"
    if ! flock -n "$lock"; then
        echo "$what: waiting for the making already under way" >&2
        flock "$lock"
    fi
    if [[ -f $dir/.complete ]]; then
        echo "$what: $dir (made meanwhile)" >&2
    else
        # Under the lock no other maker runs: what a failed one left is stale.
        rm -rf "$dir"
        "$@" "$dir"
        touch "$dir/.complete"
        echo "$what: $dir (made)" >&2
    fi
    exec {lock}>&-
}
