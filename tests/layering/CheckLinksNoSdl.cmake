# Checks that a program loads no SDL library (SDL2, SDL2_image, SDL2_ttf, SDL2_mixer), neither
# itself nor through a library it loads: the loader's own list of what the program takes.
#   cmake -DPROGRAM=velora-config [-DLDD=ldd] -P CheckLinksNoSdl.cmake
include(${CMAKE_CURRENT_LIST_DIR}/ReadListing.cmake)
if(NOT LDD)
    set(LDD ldd)
endif()
read_listing(listing ${PROGRAM} ${LDD} ${PROGRAM})
string(REGEX MATCHALL "libSDL2[^ \t\n]*" found "${listing}")
if(found)
    list(REMOVE_DUPLICATES found)
    list(JOIN found "\n  " found)
    message(FATAL_ERROR "${PROGRAM} loads SDL:\n  ${found}")
endif()
message(STATUS "${PROGRAM} loads no SDL")
