# `petal-no-sdl`: linked by every target above the platform layer (the engine's core, the game,
# the hosts), it makes SDL a compile error there. Each SDL header is shadowed by one that stops
# the build, under both spellings (<SDL.h> and <SDL2/SDL.h>), and SDL's type names are poisoned,
# so neither an include nor a forward declaration in a header gets through.
set(PETAL_NO_SDL_DIR ${CMAKE_BINARY_DIR}/no-sdl)
set(PETAL_NO_SDL_TYPES ${PETAL_NO_SDL_DIR}/NoSdlTypes.h)

set(sdl_headers)
foreach(dir ${SDL2_INCLUDE_DIRS} ${SDL2_TTF_INCLUDE_DIRS} ${SDL2_IMAGE_INCLUDE_DIRS}
            ${SDL2_MIXER_INCLUDE_DIRS})
    if(dir MATCHES "/SDL2$")
        file(GLOB found RELATIVE ${dir} ${dir}/*.h)
        list(APPEND sdl_headers ${found})
    endif()
endforeach()
list(REMOVE_DUPLICATES sdl_headers)
foreach(header ${sdl_headers})
    set(text "#error \"<${header}> is SDL: only petal/platform/ may include SDL\"\n")
    file(CONFIGURE OUTPUT ${PETAL_NO_SDL_DIR}/${header} CONTENT "${text}")
    file(CONFIGURE OUTPUT ${PETAL_NO_SDL_DIR}/SDL2/${header} CONTENT "${text}")
endforeach()
file(CONFIGURE OUTPUT ${PETAL_NO_SDL_TYPES} CONTENT
"#pragma once
// SDL's types exist only in petal/platform/.
#pragma GCC poison SDL_Window SDL_Renderer SDL_Texture SDL_Surface SDL_Event SDL_RWops
#pragma GCC poison TTF_Font Mix_Chunk Mix_Music
")

add_library(petal-no-sdl INTERFACE)
target_include_directories(petal-no-sdl BEFORE INTERFACE ${PETAL_NO_SDL_DIR})
target_compile_options(petal-no-sdl INTERFACE -include ${PETAL_NO_SDL_TYPES})
