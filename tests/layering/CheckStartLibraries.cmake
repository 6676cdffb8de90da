# Checks that a program's start binds neither the audio stack, the HTTP stack nor the JPEG / TIFF
# decoders: none of the LIBRARIES (a ;-list) needs SDL_mixer, libcurl, SDL_image or libtiff
# directly; they come with Petal's modules, loaded on first use.
#   cmake -DREADELF=readelf -DLIBRARIES="libpetal.so;velora" -P CheckStartLibraries.cmake
set(forbidden libSDL2_mixer libcurl libSDL2_image libtiff)
set(breaches)
foreach(library ${LIBRARIES})
    execute_process(COMMAND ${READELF} -d ${library} OUTPUT_VARIABLE dynamic
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "cannot read ${library}")
    endif()
    string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]+\\]" needed "${dynamic}")
    foreach(entry ${needed})
        string(REGEX REPLACE ".*\\[([^]]+)\\]" "\\1" name "${entry}")
        foreach(stack ${forbidden})
            if(name MATCHES "^${stack}[.-]")
                get_filename_component(file ${library} NAME)
                list(APPEND breaches "${file} needs ${name}")
            endif()
        endforeach()
    endforeach()
endforeach()
if(breaches)
    list(JOIN breaches "\n  " listed)
    message(FATAL_ERROR "Bound before main:\n  ${listed}")
endif()
message(STATUS "Neither SDL_mixer, libcurl, SDL_image nor libtiff is bound at start")
