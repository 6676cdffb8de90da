# Installs the build into a fresh prefix, checks what lies there, then builds the host project
# outside the tree against the installed package and runs its one frame.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -DCOMPILER=...
#         [-DHOST_FLAGS=...] -P InstallAndHost.cmake
# The host is built by the same compiler, with the build's sanitizer flags if any (a sanitized
# libvelora needs its runtime first in the program).
set(prefix ${WORK_DIR}/prefix)
file(REMOVE_RECURSE ${WORK_DIR})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(failed)
        message(FATAL_ERROR "${ARGN} failed:\n${out}")
    endif()
    set(output "${out}" PARENT_SCOPE)
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

foreach(path lib/libvelora.so lib/libpetal-sdl-audio.so lib/libpetal-curl-http.so
             lib/libpetal-sdl-image.so include/velora/PetalRenderer.h share/velora/Images/0_MainMenuScene
             share/velora/java/org/petal/lib/PetalRenderer.java share/velora/java/velora-host.jar
             share/doc/Velora/host-contract.md share/doc/Velora/android-host.md
             lib/cmake/Velora/VeloraConfig.cmake lib/cmake/Velora/VeloraConfigVersion.cmake)
    if(NOT EXISTS ${prefix}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
file(GLOB petal_libraries ${prefix}/lib/libpetal.so*)
if(petal_libraries)
    message(FATAL_ERROR "libpetal installed beside libvelora: ${petal_libraries}")
endif()
run(readelf -d ${prefix}/lib/libvelora.so)
if(NOT output MATCHES "Library soname: \\[libvelora\\.so\\.0\\]" OR output MATCHES "libpetal")
    message(FATAL_ERROR "libvelora's dynamic section:\n${output}")
endif()

file(COPY ${SOURCE_DIR}/tests/install/host-project DESTINATION ${WORK_DIR})
run(${CMAKE_COMMAND} -G ${GENERATOR} -S ${WORK_DIR}/host-project -B ${WORK_DIR}/host-build
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=${COMPILER}
    "-DCMAKE_CXX_FLAGS=${HOST_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${HOST_FLAGS}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/host-build)
file(MAKE_DIRECTORY ${WORK_DIR}/data)
execute_process(COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
                        HOME=${WORK_DIR}/data XDG_DATA_HOME=${WORK_DIR}/data
                        ${WORK_DIR}/host-build/one-frame-host
                WORKING_DIRECTORY ${prefix}/share/velora
                RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(failed OR NOT out MATCHES "one frame drawn from ${prefix}/share/velora" OR
   out MATCHES "cannot read")
    message(FATAL_ERROR "the host's frame:\n${out}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "installed, found and played one frame")
