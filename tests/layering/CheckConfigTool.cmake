# Checks that a program holds none of the game beyond the configuration client: no scene, no game
# manager, no ad mediation and no cross-promotion kit among its defined symbols.
#   cmake -DPROGRAM=velora-config [-DNM=nm] -P CheckConfigTool.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ReadListing.cmake)
if(NOT NM)
    set(NM nm)
endif()
read_listing(listing ${PROGRAM} ${NM} -C --defined-only ${PROGRAM})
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
