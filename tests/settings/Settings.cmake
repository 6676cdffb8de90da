# The forms the identifier settings accept: the placeholders' forms, and the ones the networks
# hand out today where they differ (an AdMob unit id, a Google Analytics measurement id).
# setting | value | accepted
set(setting_cases
    "VELORA_ADMOB_BANNER_UNIT_ID|0123456789abcde|ON"
    "VELORA_ADMOB_BANNER_UNIT_ID|ca-app-pub-1234567890123456/1234567890|ON"
    "VELORA_ADMOB_BANNER_UNIT_ID|ca-app-pub-123456789012345/1234567890|OFF"
    "VELORA_ADMOB_BANNER_UNIT_ID|ca-app-pub-1234567890123456~1234567890|OFF"
    "VELORA_ADMOB_BANNER_UNIT_ID|ca-app-pub-1234567890123456/12345678901|OFF"
    "VELORA_GA_TRACKING_ID|UA-00000000-1|ON"
    "VELORA_GA_TRACKING_ID|G-ABCDE12345|ON"
    "VELORA_GA_TRACKING_ID|G-ABCDE1234|OFF"
    "VELORA_GA_TRACKING_ID|G-abcde_1234|OFF"
    "VELORA_PRIVACY_POLICY_VERSION|2|ON"
    "VELORA_PRIVACY_POLICY_VERSION|0|OFF"
    "VELORA_MIN_INTERSTITIAL_SECONDS|90|ON"
    "VELORA_MIN_INTERSTITIAL_SECONDS|86400|ON"
    "VELORA_MIN_INTERSTITIAL_SECONDS|86401|OFF"
    "VELORA_MIN_INTERSTITIAL_SECONDS|-1|OFF")
set(index 0)
foreach(entry ${setting_cases})
    string(REPLACE "|" ";" fields "${entry}")
    list(GET fields 0 name)
    list(GET fields 1 value)
    list(GET fields 2 accepted)
    math(EXPR index "${index} + 1")
    add_test(NAME Settings.${name}.${index}
             COMMAND ${CMAKE_COMMAND} -DNAME=${name} -DVALUE=${value} -DACCEPTED=${accepted}
                     -DPROBE=${CMAKE_CURRENT_SOURCE_DIR}/settings/probe
                     -DSETTINGS=${PROJECT_SOURCE_DIR}/cmake/Settings.cmake
                     -DWORK=${CMAKE_CURRENT_BINARY_DIR}/settings/probe-${index}
                     -P ${CMAKE_CURRENT_SOURCE_DIR}/settings/ProbeSetting.cmake)
    set_tests_properties(Settings.${name}.${index} PROPERTIES LABELS unit)
endforeach()
