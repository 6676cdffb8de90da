# read_listing(<out> <file> <command> [<argument>...]): what `command` prints about `file` (the
# command names it among its arguments), in `out`; the check stops when the command fails.
function(read_listing out file)
    execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
    if(failed)
        list(GET ARGN 0 tool)
        message(FATAL_ERROR "${tool} cannot read ${file}")
    endif()
    set(${out} "${listing}" PARENT_SCOPE)
endfunction()
