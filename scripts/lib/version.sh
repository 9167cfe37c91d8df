# SPDX-License-Identifier: MIT
# Sourced by the scripts that name packages, from the project's root.
#   project_version   the project's version, as CMakeLists.txt's project() gives it
project_version() {
    sed -n 's/^project([A-Za-z0-9_-]* VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt
}
