# SPDX-License-Identifier: MIT
# Sourced by the Windows scripts, from the project's root.
#   windows_targets          lists the targets of cmake/windows-targets.txt
#   windows_target TARGET    sets, from TARGET's row: win_target, win_triple,
#                            win_bits, win_runtime, win_platform, win_wine,
#                            win_preset; and win_build (the build folder)
#   windows_toolchain TARGET the target's MinGW-w64 Debian packages
#   windows_zip, windows_installer, windows_uninstall_key, windows_licences
#                            for the target last set
source scripts/lib/version.sh

# The table's rows, the one naming the columns first.
windows_table() {
    awk '!/^#/ && NF' cmake/windows-targets.txt
}
windows_targets() {
    windows_table | awk 'NR > 1 { print $1 }'
}
windows_target() {
    local pairs column value
    pairs=$(windows_table | awk -v t="$1" '
        NR == 1 { for (i = 1; i <= NF; i++) name[i] = $i; next }
        $1 == t { for (i = 1; i <= NF; i++) print name[i], $i }')
    if [[ -z $pairs ]]; then
        echo "unknown Windows target '$1'; the targets are: $(windows_targets | tr '\n' ' ')" >&2
        return 2
    fi
    local -A row=()
    while read -r column value; do
        row[$column]=$value
    done <<< "$pairs"
    for column in target triple bits compiler-runtime platform wine preset; do
        [[ -n ${row[$column]:-} ]] || { echo "cmake/windows-targets.txt has no column '$column'" >&2; return 2; }
    done
    win_target=${row[target]} win_triple=${row[triple]} win_bits=${row[bits]}
    win_runtime=${row[compiler-runtime]} win_platform=${row[platform]} win_wine=${row[wine]}
    win_preset=${row[preset]}
    win_build=build/$win_preset
}
# Debian names MinGW-w64's packages after the triple's processor, with "-" for "_".
windows_toolchain() (
    windows_target "$1"
    processor=${win_triple%%-*}
    processor=${processor//_/-}
    echo "g++-mingw-w64-$processor-posix gcc-mingw-w64-$processor-posix binutils-mingw-w64-$processor"
)
# The zip that `cpack --preset $win_preset` makes.
windows_zip() {
    echo "build/package/daqpanel-$(project_version)-$win_platform.zip"
}
# The installer that `cpack --preset $win_preset` makes beside the zip.
windows_installer() {
    local zip
    zip=$(windows_zip)
    echo "${zip%.zip}-setup.exe"
}
# The installer's entry in the installed programs (packaging/windows/package.cmake
# names it after the platform, so that the two widths stand side by side).
windows_uninstall_key() {
    echo "HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\daqpanel-$win_platform"
}
# The licence files every Windows package holds, as paths in the package.
windows_licences() {
    awk '!/^#/ && NF { print "licenses/" $1 }' packaging/windows/licences.txt
}
