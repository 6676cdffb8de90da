# The library installed into a temporary prefix and used by a host project outside the tree, and
# the tools' versions.
add_test(NAME Install.AHostProjectFindsThePackageLinksLibveloraAndDrawsAFrame
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                 -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${PROJECT_BINARY_DIR}/install-test
                 -DGENERATOR=${CMAKE_GENERATOR} -DCOMPILER=${CMAKE_CXX_COMPILER}
                 "-DHOST_FLAGS=$<$<BOOL:${VELORA_SANITIZE}>:-fsanitize=address,undefined>"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/install/InstallAndHost.cmake)
set_tests_properties(Install.AHostProjectFindsThePackageLinksLibveloraAndDrawsAFrame PROPERTIES
    LABELS install RUN_SERIAL ON)
foreach(tool velora velora-config)
    if(tool STREQUAL velora)
        set(target velora-host)
    else()
        set(target ${tool})
    endif()
    add_test(NAME Install.${tool}PrintsTheVersion COMMAND $<TARGET_FILE:${target}> --version)
    set_tests_properties(Install.${tool}PrintsTheVersion PROPERTIES LABELS install
        PASS_REGULAR_EXPRESSION "^${tool} ${PROJECT_VERSION}\n$")
endforeach()
