# What `cmake --install` puts under the prefix: libvelora (Petal inside it) with the platform's
# modules beside it (audio, HTTP, the JPEG / TIFF decoder: loaded from libvelora's folder on
# first use), the headers of its natives, the host's Java sources and their jar, the host contract and the Android host's
# description, Images/, and a CMake package (find_package(Velora)) giving Velora::velora.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VELORA_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Velora)
set(VELORA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/velora)

install(TARGETS velora EXPORT VeloraTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
foreach(module petal-sdl-audio petal-curl-http petal-sdl-image)
    if(TARGET ${module})
        install(TARGETS ${module} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    endif()
endforeach()
install(FILES jni/Classes/PetalRenderer.h jni/Classes/PetalInput.h jni/Classes/PetalLifecycle.h
              jni/Classes/PetalActivity.h
        DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/velora)
install(DIRECTORY host/java/ DESTINATION ${VELORA_INSTALL_DATADIR}/java
        FILES_MATCHING PATTERN "*.java")
install(FILES ${VELORA_JAVA_JAR} DESTINATION ${VELORA_INSTALL_DATADIR}/java)
install(DIRECTORY Images DESTINATION ${VELORA_INSTALL_DATADIR})
install(FILES docs/host-contract.md docs/android-host.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(VELORA_JNI_INCLUDE_DIRS ${JNI_INCLUDE_DIRS})
install(EXPORT VeloraTargets NAMESPACE Velora:: DESTINATION ${VELORA_INSTALL_CMAKEDIR})
configure_package_config_file(cmake/VeloraConfig.cmake.in
    ${CMAKE_BINARY_DIR}/VeloraConfig.cmake
    INSTALL_DESTINATION ${VELORA_INSTALL_CMAKEDIR}
    PATH_VARS VELORA_INSTALL_DATADIR CMAKE_INSTALL_DOCDIR)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/VeloraConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/VeloraConfig.cmake ${CMAKE_BINARY_DIR}/VeloraConfigVersion.cmake
        DESTINATION ${VELORA_INSTALL_CMAKEDIR})
