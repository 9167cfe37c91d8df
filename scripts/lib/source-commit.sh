# SPDX-License-Identifier: MIT
# Sourced: the commit the source is, from git where the source is a clone,
# else from the SOURCE-COMMIT file that the source archive carries.
#   source_commit        the commit's hash
#   source_date_epoch    its time, in seconds since 1970: what reproducible
#                        builds stamp their files with (SOURCE_DATE_EPOCH)
#   source_commit_file   the SOURCE-COMMIT file's text for this source
# True where the current folder is the top of a git clone (an unpacked
# archive inside another clone is not one).
in_clone() {
    [[ $(git rev-parse --show-toplevel 2>/dev/null) == "$(pwd -P)" ]]
}
source_commit_field() {
    if in_clone; then
        case $1 in
            commit) git rev-parse HEAD ;;
            date) git log -1 --format=%ct HEAD ;;
        esac
    elif [[ -f SOURCE-COMMIT ]]; then
        sed -n "s/^$1 //p" SOURCE-COMMIT
    else
        echo "this source is neither a git clone nor an unpacked source archive with SOURCE-COMMIT" >&2
        return 1
    fi
}
source_commit() { source_commit_field commit; }
source_date_epoch() { source_commit_field date; }
source_commit_file() {
    echo "commit $(source_commit)"
    echo "date $(source_date_epoch)"
}
