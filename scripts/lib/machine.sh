# SPDX-License-Identifier: MIT
# Sourced: what this machine can do.
#   runs_32_bit_programs   true where the kernel runs 32-bit x86 programs
#                          (some virtual machines' kernels refuse them, and
#                          then 32-bit Wine cannot run either)
runs_32_bit_programs() {
    /lib/ld-linux.so.2 --version >/dev/null 2>&1
}
