# The contract tests start a JVM with -Xcheck:jni on compiled host classes and load libvelora
# into it: the real host classes, and a bare host that lacks every method.
set(VELORA_JAVA_BARE_CLASSES_DIR ${CMAKE_BINARY_DIR}/java/bare-host)
velora_java_classes(velora_java_bare ${VELORA_JAVA_BARE_CLASSES_DIR}
                    ${CMAKE_CURRENT_SOURCE_DIR}/contract/bare-host)

file(GLOB contract_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/contract/*.cpp)
foreach(source ${contract_sources})
    get_filename_component(name ${source} NAME_WE)
    add_dependencies(test_contract_${name} velora_java velora_java_bare)
    target_compile_definitions(test_contract_${name} PRIVATE
        VELORA_JAVA_HOST_CLASSES="${VELORA_JAVA_CLASSES_DIR}"
        VELORA_JAVA_BARE_CLASSES="${VELORA_JAVA_BARE_CLASSES_DIR}"
        VELORA_LIBRARY_PATH="$<TARGET_FILE:velora>")
endforeach()
