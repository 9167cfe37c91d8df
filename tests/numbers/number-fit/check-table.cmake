# SPDX-License-Identifier: MIT
# The rounding table is what the oracle writes today: run with
# -DPYTHON=… -DORACLE=oracle.py -DTABLE=rounding.tsv.
execute_process(COMMAND ${PYTHON} ${ORACLE} OUTPUT_VARIABLE written RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${ORACLE} failed: ${failed}")
endif()
file(READ ${TABLE} kept)
if(NOT written STREQUAL kept)
    message(FATAL_ERROR "${TABLE} is not what ${ORACLE} writes: run it again into the table")
endif()
