# SPDX-License-Identifier: MIT
# Sourced by the scripts that open real windows without a desktop.
#   on_virtual_x COMMAND [ARG…]   runs the command on an X server of its own
#                                 (Xvfb, on the first free display), one
#                                 1600 x 900 screen of 24-bit colour, the size
#                                 the tests' window pictures are taken at
on_virtual_x() {
    xvfb-run -a -s "-screen 0 1600x900x24" "$@"
}
