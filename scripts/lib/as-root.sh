# SPDX-License-Identifier: MIT
# Sourced by the scripts that change the machine.
#   as_root CMD…   runs CMD as root: directly when this is root, else by sudo
as_root() {
    if [[ $(id -u) -eq 0 ]]; then
        "$@"
    else
        sudo "$@"
    fi
}
