cmake_minimum_required(VERSION 3.16)
# Fails when a source outside the reference-counting core and the containers retains or releases
# by hand: owners hold a RefPtr (or a unique_ptr), everything else only observes.
# Run as: cmake -DROOT=<source dir> -P CheckOwnership.cmake
set(allowed
    petal/include/petal/Ref.h
    petal/src/core/Ref.cpp
    petal/include/petal/RefPtr.h
    petal/src/core/AutoreleasePool.cpp
    petal/src/core/Array.cpp
    petal/src/core/Dictionary.cpp
    # The scene graph's own child list.
    petal/src/core/Node.cpp)
file(GLOB_RECURSE sources RELATIVE ${ROOT}
    ${ROOT}/petal/*.h ${ROOT}/petal/*.cpp ${ROOT}/jni/*.h ${ROOT}/jni/*.cpp
    ${ROOT}/host/*.h ${ROOT}/host/*.cpp ${ROOT}/tests/*.h ${ROOT}/tests/*.cpp
    ${ROOT}/bench/*.h ${ROOT}/bench/*.cpp ${ROOT}/service/*.h ${ROOT}/service/*.cpp)
set(found "")
foreach(source ${sources})
    if(source IN_LIST allowed)
        continue()
    endif()
    file(STRINGS ${ROOT}/${source} lines REGEX "(^|[^A-Za-z0-9_])(retain|release)\\(\\)")
    foreach(line ${lines})
        string(STRIP "${line}" line)
        string(APPEND found "\n  ${source}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "hand-written retain()/release() (hold a RefPtr instead):${found}")
endif()
message(STATUS "ownership: no hand-written retain()/release()")
