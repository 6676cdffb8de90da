# The contract tests start a JVM with -Xcheck:jni on compiled host classes and load the game into
# it: the real host classes, and a bare host that lacks every method. Each test file is built into
# a shared library with the whole game, exporting what libvelora exports plus the test entry; the
# executable only runs it, and the JVM loads that library as a host loads libvelora.
set(VELORA_JAVA_BARE_CLASSES_DIR ${CMAKE_BINARY_DIR}/java/bare-host)
velora_java_classes(velora_java_bare ${VELORA_JAVA_BARE_CLASSES_DIR}
                    ${CMAKE_CURRENT_SOURCE_DIR}/contract/bare-host)
# A host that plays the game through the host classes and the natives alone.
set(VELORA_JAVA_PLAYING_CLASSES_DIR ${CMAKE_BINARY_DIR}/java/playing-host)
velora_java_classes(velora_java_playing ${VELORA_JAVA_PLAYING_CLASSES_DIR}
                    ${CMAKE_CURRENT_SOURCE_DIR}/contract/playing-host
                    velora_java ${VELORA_JAVA_CLASSES_DIR})

file(GLOB contract_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/contract/*.cpp)
foreach(source ${contract_sources})
    get_filename_component(name ${source} NAME_WE)
    set(target test_contract_${name})
    add_library(${target}_game SHARED ${source} ${CMAKE_CURRENT_SOURCE_DIR}/contract/runner/ContractTests.cpp)
    set_target_properties(${target}_game PROPERTIES CXX_VISIBILITY_PRESET hidden)
    target_link_libraries(${target}_game PRIVATE ${VELORA_OBJECT_LIBRARIES} test_support ${JNI_LIBRARIES})
    target_compile_definitions(${target}_game PRIVATE
        VELORA_JAVA_HOST_CLASSES="${VELORA_JAVA_CLASSES_DIR}"
        VELORA_JAVA_BARE_CLASSES="${VELORA_JAVA_BARE_CLASSES_DIR}"
        VELORA_JAVA_PLAYING_CLASSES="${VELORA_JAVA_PLAYING_CLASSES_DIR}"
        VELORA_LIBRARY_PATH="$<TARGET_FILE:${target}_game>")
    add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/contract/runner/ContractMain.cpp)
    target_link_libraries(${target} PRIVATE ${target}_game)
    add_dependencies(${target} velora_java velora_java_bare velora_java_playing)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        PROPERTIES LABELS contract ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endforeach()
