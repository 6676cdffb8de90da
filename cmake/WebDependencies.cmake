# The web build's dependencies: static WebAssembly libraries that tools/web/build-deps.sh built
# into VELORA_WEB_PREFIX, under the names Dependencies.cmake gives the desktop's packages, so
# every target links the same way. There is no curl (transfers go through the browser's fetch)
# and no libtiff (the game's pictures are PNG files).
set(VELORA_WEB_PREFIX "" CACHE PATH "The prefix tools/web/build-deps.sh printed")
if(NOT EXISTS "${VELORA_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "VELORA_WEB_PREFIX must name the prefix of tools/web/build-deps.sh")
endif()

function(velora_web_library name)
    cmake_parse_arguments(ARG "" "" "LIBS;INCLUDES" ${ARGN})
    add_library(PkgConfig::${name} INTERFACE IMPORTED GLOBAL)
    set(libs)
    foreach(lib ${ARG_LIBS})
        list(APPEND libs ${VELORA_WEB_PREFIX}/lib/lib${lib}.a)
    endforeach()
    set(includes ${VELORA_WEB_PREFIX}/include)
    foreach(dir ${ARG_INCLUDES})
        list(APPEND includes ${VELORA_WEB_PREFIX}/include/${dir})
    endforeach()
    set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${libs}"
                                                         INTERFACE_INCLUDE_DIRECTORIES "${includes}")
endfunction()

velora_web_library(SDL2 LIBS SDL2 INCLUDES SDL2)
velora_web_library(SDL2_IMAGE LIBS SDL2_image png z INCLUDES SDL2)
velora_web_library(SDL2_TTF LIBS SDL2_ttf harfbuzz freetype INCLUDES SDL2 freetype2 harfbuzz)
velora_web_library(SDL2_MIXER LIBS SDL2_mixer INCLUDES SDL2)
velora_web_library(PNG LIBS png z)
velora_web_library(JANSSON LIBS jansson)
velora_web_library(PUGIXML LIBS pugixml)
velora_web_library(CURL)
velora_web_library(TIFF)
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

# The bridge's few JNI files need jni.h's types only: the build machine's JDK headers.
find_program(JAVAC_EXECUTABLE javac REQUIRED NO_CMAKE_FIND_ROOT_PATH)
file(REAL_PATH ${JAVAC_EXECUTABLE} JAVAC_REAL)
get_filename_component(JAVA_BIN_DIR ${JAVAC_REAL} DIRECTORY)
get_filename_component(JAVA_HOME ${JAVA_BIN_DIR} DIRECTORY)
set(JNI_INCLUDE_DIRS ${JAVA_HOME}/include ${JAVA_HOME}/include/linux)
set(SDL2_INCLUDE_DIRS ${VELORA_WEB_PREFIX}/include/SDL2)

# clang's own -Wall extras that the desktop's GCC build does not raise, and the '$n' arguments of
# inline JavaScript.
add_compile_options(-Wno-overloaded-virtual -Wno-unused-private-field
                    -Wno-dollar-in-identifier-extension)
