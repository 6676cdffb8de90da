# Configures the settings probe in a fresh folder with NAME=VALUE and checks the outcome:
# ACCEPTED ON means the configure step succeeds, OFF that it fails naming the setting's form.
file(REMOVE_RECURSE ${WORK})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${PROBE} -B ${WORK} -DVELORA_SETTINGS_FILE=${SETTINGS}
            -D${NAME}=${VALUE}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(REMOVE_RECURSE ${WORK})
if(ACCEPTED AND NOT status EQUAL 0)
    message(FATAL_ERROR "${NAME}=${VALUE} was refused:\n${output}")
endif()
if(NOT ACCEPTED AND (status EQUAL 0 OR NOT output MATCHES "Setting ${NAME} does not have the form"))
    message(FATAL_ERROR "${NAME}=${VALUE} was not refused for its form:\n${output}")
endif()
