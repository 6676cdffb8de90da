# A check that holds on the project (test Layering.NAME, the check run with HOLDS) and proves
# itself on a planted fault (Layering.REFUSAL, the same check run with PLANTED, passing only when
# it prints EXPECT). CHECK: the check's own arguments; HOLDS and PLANTED are one argument each.
function(add_layering_check)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "NAME;HOLDS;REFUSAL;PLANTED;EXPECT" "CHECK")
    add_test(NAME Layering.${ARG_NAME} COMMAND ${CMAKE_COMMAND} "${ARG_HOLDS}" ${ARG_CHECK})
    add_test(NAME Layering.${ARG_REFUSAL} COMMAND ${CMAKE_COMMAND} "${ARG_PLANTED}" ${ARG_CHECK})
    set_tests_properties(Layering.${ARG_NAME} PROPERTIES LABELS layering)
    set_tests_properties(Layering.${ARG_REFUSAL} PROPERTIES
        LABELS layering PASS_REGULAR_EXPRESSION "${ARG_EXPECT}")
endfunction()

# The layer check proves itself: sources planted in this folder are compiled as petal-core's
# are, and each stray use of SDL must stop the build with the check's own message; every public
# header of Petal must compile there.
set(PETAL_PUBLIC_HEADERS_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/layering/AllPublicHeaders.cpp)
file(GLOB petal_public_headers RELATIVE ${PROJECT_SOURCE_DIR}/petal/include
     CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/petal/include/petal/*.h)
set(text "// Every public header of Petal, compiled where SDL is forbidden.\n")
foreach(header ${petal_public_headers})
    string(APPEND text "#include \"${header}\"\n")
endforeach()
string(APPEND text "int main() { return 0; }\n")
file(CONFIGURE OUTPUT ${PETAL_PUBLIC_HEADERS_SOURCE} CONTENT "${text}")

set(core_includes "-I$<JOIN:$<TARGET_PROPERTY:petal-core,INCLUDE_DIRECTORIES>,$<SEMICOLON>-I>")
set(core_compile ${CMAKE_CXX_COMPILER} -std=c++17 -fsyntax-only -I${PETAL_NO_SDL_DIR}
                 -include ${PETAL_NO_SDL_TYPES} ${core_includes})

# planted source | what the check must say
set(planted
    "IncludesSdl.cpp|<SDL.h> is SDL: only petal/platform/ may include SDL"
    "IncludesSdlByItsFolder.cpp|<SDL_ttf.h> is SDL: only petal/platform/ may include SDL"
    "NamesSdlType.cpp|use (a )?poisoned")
foreach(entry ${planted})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 source)
    list(GET fields 1 expected)
    get_filename_component(name ${source} NAME_WE)
    add_test(NAME Layering.CoreRefuses${name}
             COMMAND ${core_compile} ${CMAKE_CURRENT_SOURCE_DIR}/layering/${source}
             COMMAND_EXPAND_LISTS)
    set_tests_properties(Layering.CoreRefuses${name} PROPERTIES
        LABELS layering PASS_REGULAR_EXPRESSION "${expected}")
endforeach()
add_test(NAME Layering.PublicHeadersCompileWithoutSdl
         COMMAND ${core_compile} ${PETAL_PUBLIC_HEADERS_SOURCE} COMMAND_EXPAND_LISTS)
set_tests_properties(Layering.PublicHeadersCompileWithoutSdl PROPERTIES LABELS layering)

# libvelora's dynamic symbols are its JNI contract alone; the same check must refuse a library
# that exports other symbols and lacks the contract (libpetal, which exports all of Petal).
set(export_check -P ${CMAKE_CURRENT_SOURCE_DIR}/layering/CheckExports.cmake)
add_layering_check(
    NAME LibveloraExportsItsContractOnly HOLDS -DLIBRARY=$<TARGET_FILE:velora>
    REFUSAL ExportCheckRefusesOtherSymbolsAndAMissingEntry PLANTED -DLIBRARY=$<TARGET_FILE:petal>
    EXPECT "Exported beyond it:[ \n]+_ZN5petal.*Missing from it:[ \n]+JNI_OnLoad"
    CHECK -DNM=${CMAKE_NM} -DJAVA_DIR=${PROJECT_SOURCE_DIR}/host/java
          -DDOCUMENT=${PROJECT_SOURCE_DIR}/docs/host-contract.md ${export_check})
add_test(NAME Layering.ExportCheckRefusesADocumentThatDisagreesWithTheJavaClasses
         COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DJAVA_DIR=${PROJECT_SOURCE_DIR}/host/java
                 -DDOCUMENT=${CMAKE_CURRENT_SOURCE_DIR}/layering/planted-host-contract.md
                 -DLIBRARY=$<TARGET_FILE:velora> ${export_check})
set_tests_properties(Layering.ExportCheckRefusesADocumentThatDisagreesWithTheJavaClasses
    PROPERTIES LABELS layering
    PASS_REGULAR_EXPRESSION "Declared in Java only:[ \n]+Java_.*Listed in the document only:[ \n]+Java_org_petal_lib_PetalRenderer_nativeGone")

# The platform lies below the core: it names neither the director nor a singleton of the core.
# The same check must refuse the planted platform sources.
add_layering_check(
    NAME PlatformNamesNothingAboveIt HOLDS -DPLATFORM_DIR=${PROJECT_SOURCE_DIR}/petal/platform
    REFUSAL PlatformCheckRefusesTheDirectorAndACoreSingleton
    PLANTED -DPLATFORM_DIR=${CMAKE_CURRENT_SOURCE_DIR}/layering/planted-platform
    EXPECT "AsksTheDirector.cpp: Director[ \n]+ResolvesItsOwnPaths.cpp: FileUtils"
    CHECK -DPETAL_DIR=${PROJECT_SOURCE_DIR}/petal
          -P ${CMAKE_CURRENT_SOURCE_DIR}/layering/CheckPlatformBelowCore.cmake)

# The game's subsystems keep their directions (jni/Subsystems.cmake); the same check must refuse
# each planted file of planted-subsystems/, which stands in for the listed file of its name.
set(subsystem_check -DROOT=${PROJECT_SOURCE_DIR}
                    -P ${CMAKE_CURRENT_SOURCE_DIR}/layering/CheckSubsystems.cmake)
add_test(NAME Layering.SubsystemsKeepTheirDirections COMMAND ${CMAKE_COMMAND} ${subsystem_check})
set_tests_properties(Layering.SubsystemsKeepTheirDirections PROPERTIES LABELS layering)
# planted file | its subsystem | what the check must say
set(planted_subsystem_files
    "CrossPromoX.h|cross-promotion|the kit includes no gameplay scene: CrossPromoX.h reaches EndGameScene.h"
    "HostCallbacks.h|bridge|the bridge includes no scene: HostCallbacks.h reaches LoadingScene.h"
    "Player.h|shell|model classes include no scene: Player.h reaches BaseScene.h")
foreach(entry ${planted_subsystem_files})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 file)
    list(GET fields 1 subsystem)
    list(GET fields 2 expected)
    get_filename_component(name ${file} NAME_WE)
    set(plant -DPLANT=${subsystem}:${CMAKE_CURRENT_SOURCE_DIR}/layering/planted-subsystems/${file})
    add_test(NAME Layering.SubsystemCheckRefusesPlanted${name}
             COMMAND ${CMAKE_COMMAND} ${plant} ${subsystem_check})
    set_tests_properties(Layering.SubsystemCheckRefusesPlanted${name} PROPERTIES
        LABELS layering PASS_REGULAR_EXPRESSION "${expected}")
endforeach()

# velora-config takes the configuration client from the game and nothing above it; the same check
# must refuse the desktop host, which holds the whole game.
add_layering_check(
    NAME ConfigToolHoldsTheConfigurationClientAlone HOLDS -DPROGRAM=$<TARGET_FILE:velora-config>
    REFUSAL ConfigToolCheckRefusesTheWholeGame PLANTED -DPROGRAM=$<TARGET_FILE:velora-host>
    EXPECT "client:[ \n]+[A-Za-z]+(Scene|Manager|X)::"
    CHECK -DNM=${CMAKE_NM} -P ${CMAKE_CURRENT_SOURCE_DIR}/layering/CheckConfigTool.cmake)

# velora-config links no SDL, not even through Petal's shared library; the same check must refuse
# the desktop host, which shows the game through SDL.
find_program(LDD ldd REQUIRED)
add_layering_check(
    NAME ConfigToolLinksNoSdl HOLDS -DPROGRAM=$<TARGET_FILE:velora-config>
    REFUSAL NoSdlCheckRefusesTheDesktopHost PLANTED -DPROGRAM=$<TARGET_FILE:velora-host>
    EXPECT "loads SDL:[ \n]+libSDL2"
    CHECK -DLDD=${LDD} -P ${CMAKE_CURRENT_SOURCE_DIR}/layering/CheckLinksNoSdl.cmake)

# Neither the audio, the HTTP nor the JPEG / TIFF stack is bound when the host starts; the same
# check must refuse the modules that bring them.
set(petal_modules $<TARGET_FILE:petal-sdl-audio> $<TARGET_FILE:petal-curl-http>
                  $<TARGET_FILE:petal-sdl-image>)
add_layering_check(
    NAME StartBindsNoAudioHttpOrImageStack
    HOLDS "-DLIBRARIES=$<TARGET_FILE:petal>;$<TARGET_FILE:velora-host>"
    REFUSAL StartCheckRefusesTheModules PLANTED "-DLIBRARIES=${petal_modules}"
    CHECK -DREADELF=${CMAKE_READELF}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/layering/CheckStartLibraries.cmake
    EXPECT "libpetal-sdl-audio.so needs libSDL2_mixer[^\n]*\n[ ]+libpetal-curl-http.so needs libcurl[^\n]*\n[ ]+libpetal-sdl-image.so needs libSDL2_image[^\n]*\n[ ]+libpetal-sdl-image.so needs libtiff")

# The modules link no Petal, so they load beside libvelora (which holds Petal privately) as beside
# libpetal; the same check must refuse a program built on Petal.
add_layering_check(
    NAME ModulesNeedNothingOfPetal HOLDS "-DMODULES=${petal_modules}"
    REFUSAL ModuleCheckRefusesAProgramOnPetal PLANTED -DMODULES=$<TARGET_FILE:petal-demo>
    EXPECT "petal-demo needs petal::"
    CHECK -DNM=${CMAKE_NM} -P ${CMAKE_CURRENT_SOURCE_DIR}/layering/CheckModulesStandAlone.cmake)
