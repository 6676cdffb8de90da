# Checks that a program holds none of the game beyond the configuration client: no scene, no game
# manager, no ad mediation and no cross-promotion kit among its defined symbols.
#   cmake -DPROGRAM=velora-config [-DNM=nm] -P CheckConfigTool.cmake
if(NOT NM)
    set(NM nm)
endif()
execute_process(COMMAND ${NM} -C --defined-only ${PROGRAM}
                OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "${NM} cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "(GameManager|KiwoAdServiceX|CrossPromoX|[A-Za-z]+Scene)::[A-Za-z_~]+"
       found "${listing}")
if(found)
    list(REMOVE_DUPLICATES found)
    list(SORT found)
    list(SUBLIST found 0 8 shown)
    list(JOIN shown "\n  " shown)
    message(FATAL_ERROR "${PROGRAM} holds the game beyond the configuration client:\n  ${shown}")
endif()
message(STATUS "${PROGRAM} holds the configuration client alone")
