cmake_minimum_required(VERSION 3.16)
# Checks the directions between the game's subsystems (jni/Subsystems.cmake), following every
# quoted include within jni/Classes/ to the end:
# - the kit's files (ads, configuration, cross-promotion, gate and notice, host services) reach
#   no gameplay scene's header (the facial, make-up, dress-up and end scenes, the title and mode
#   selection);
# - the bridge's files reach no scene's header;
# - the model classes reach no scene's header.
# A scene's header is a header whose name ends in "Scene.h".
#   cmake -DROOT=<source dir> [-DPLANT=<subsystem>:<file>] -P CheckSubsystems.cmake
# PLANT puts a file in a subsystem for the check's own test; one named as a listed file stands in
# for it.
include(${ROOT}/jni/Subsystems.cmake)
set(classes ${ROOT}/jni/Classes)

# The files of each subsystem, by name alone, and the subsystem of each file.
foreach(subsystem ${VELORA_SUBSYSTEMS})
    velora_subsystem_files(${subsystem} ${classes} files)
    set(names)
    foreach(file ${files})
        get_filename_component(name ${file} NAME)
        list(APPEND names ${name})
        set(path_${name} ${file})
    endforeach()
    set(files_${subsystem} ${names})
endforeach()
if(PLANT)
    string(REPLACE ":" ";" plant "${PLANT}")
    list(GET plant 0 subsystem)
    list(GET plant 1 file)
    get_filename_component(name ${file} NAME)
    list(APPEND files_${subsystem} ${name})
    list(REMOVE_DUPLICATES files_${subsystem})
    set(path_${name} ${file})
endif()

# The headers of jni/Classes/ that `name` includes, directly or through others.
function(reached name out)
    set(seen)
    set(pending ${name})
    while(pending)
        list(POP_FRONT pending current)
        if(NOT DEFINED path_${current} OR NOT EXISTS ${path_${current}})
            continue()
        endif()
        file(STRINGS ${path_${current}} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line ${lines})
            string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
            if(DEFINED path_${header} AND NOT header IN_LIST seen)
                list(APPEND seen ${header})
                list(APPEND pending ${header})
            endif()
        endforeach()
    endwhile()
    set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The game's own scenes: those of the gameplay subsystems, and the title and mode selection of
# the shell (its scene base is every scene's, the kit's too).
set(gameplay_scenes)
foreach(subsystem ${VELORA_GAMEPLAY_SUBSYSTEMS} shell)
    foreach(name ${files_${subsystem}})
        if(name MATCHES "Scene\\.h$" AND NOT name STREQUAL "BaseScene.h")
            list(APPEND gameplay_scenes ${name})
        endif()
    endforeach()
endforeach()

set(faults "")
# Appends a fault for every file of `names` that reaches a header `forbidden` matches.
function(refuse rule names)
    foreach(name ${names})
        reached(${name} headers)
        foreach(header ${headers})
            if(header IN_LIST ARGN OR ("${ARGN}" STREQUAL "ANY_SCENE" AND header MATCHES "Scene\\.h$"))
                string(APPEND faults "\n  ${rule}: ${name} reaches ${header}")
            endif()
        endforeach()
    endforeach()
    set(faults "${faults}" PARENT_SCOPE)
endfunction()

set(kit)
foreach(subsystem ${VELORA_KIT_SUBSYSTEMS})
    list(APPEND kit ${files_${subsystem}})
endforeach()
refuse("the kit includes no gameplay scene" "${kit}" ${gameplay_scenes})
refuse("the bridge includes no scene" "${files_bridge}" ANY_SCENE)
set(models)
foreach(subsystem ${VELORA_SUBSYSTEMS})
    foreach(name ${files_${subsystem}})
        get_filename_component(class ${name} NAME_WE)
        if(class IN_LIST VELORA_MODEL_CLASSES)
            list(APPEND models ${name})
        endif()
    endforeach()
endforeach()
refuse("model classes include no scene" "${models}" ANY_SCENE)

if(faults)
    message(FATAL_ERROR "subsystem layering broken:${faults}")
endif()
message(STATUS "subsystem layering holds")
