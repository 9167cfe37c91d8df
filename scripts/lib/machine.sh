# SPDX-License-Identifier: MIT
# Sourced: what this machine can do.
#   runs_32_bit_programs   true where the kernel runs 32-bit x86 programs
#                          (some virtual machines' kernels refuse them, and
#                          then 32-bit Wine cannot run either)
#   runs_in_emulated_pc PLATFORM
#                          true where a Windows platform's (win32, win64)
#                          programs run in the emulated PC (scripts/windows/emulated-pc):
#                          win32's where this machine runs no 32-bit programs,
#                          or where PANEL_EMULATED_PC=1; never where
#                          PANEL_EMULATED_PC=0
runs_32_bit_programs() {
    /lib/ld-linux.so.2 --version >/dev/null 2>&1
}

runs_in_emulated_pc() {
    [[ $1 == win32 && ${PANEL_EMULATED_PC:-} != 0 ]] &&
        { [[ ${PANEL_EMULATED_PC:-} == 1 ]] || ! runs_32_bit_programs; }
}
