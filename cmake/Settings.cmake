# Build-time settings of the game and the publisher's kit (identifiers, keys, addresses).
# Each is a cache entry with a placeholder of the right form; a release build overrides them
# with -D on the command line or an initial-cache file (cmake -C my-settings.cmake).
# They end up in ${CMAKE_BINARY_DIR}/generated/VeloraSettings.h. Secrets are marked as such so
# that nothing prints them; the configure step never echoes a value.

function(velora_setting name value form)
    set(${name} "${value}" CACHE STRING "${form}")
    if(NOT "${${name}}" MATCHES "${ARGN}")
        message(FATAL_ERROR "Setting ${name} does not have the form: ${form}")
    endif()
endfunction()

# An ON / OFF setting, with NAME_VALUE its C++ spelling (true or false) for the generated header.
macro(velora_switch name value)
    velora_setting(${name} "${value}" "ON or OFF" "^(ON|OFF)$")
    if(${name} STREQUAL "ON")
        set(${name}_VALUE true)
    else()
        set(${name}_VALUE false)
    endif()
endmacro()

# CMake's regular expressions have no counted repetition: velora_repeat(var piece count) spells it out.
function(velora_repeat var piece count)
    string(REPEAT "${piece}" ${count} repeated)
    set(${var} "${repeated}" PARENT_SCOPE)
endfunction()

foreach(count 4 8 12 15 16 24 32 40)
    velora_repeat(_hex${count} "[0-9a-fA-F]" ${count})
endforeach()
velora_repeat(_eight_digits "[0-9]" 8)
velora_repeat(_twenty_alnum "[A-Za-z0-9]" 20)
velora_repeat(_twenty_upper "[A-Z0-9]" 20)
set(_uuid "^${_hex8}-${_hex4}-${_hex4}-${_hex4}-${_hex12}$")
set(_nine_digits "^[1-9]${_eight_digits}$")

# Chartboost (launch and mediation)
velora_setting(VELORA_CHARTBOOST_APP_ID "0123456789abcdef01234567"
    "24 hexadecimal characters" "^${_hex24}$")
velora_setting(VELORA_CHARTBOOST_APP_SIGNATURE "0123456789abcdef0123456789abcdef01234567"
    "40 hexadecimal characters (secret)" "^${_hex40}$")

# Heyzap
velora_setting(VELORA_HEYZAP_ID "123456789" "9-digit decimal integer" "${_nine_digits}")

# PlayHaven
velora_setting(VELORA_PLAYHAVEN_TOKEN "0123456789abcdef0123456789abcdef"
    "32 hexadecimal characters" "^${_hex32}$")
velora_setting(VELORA_PLAYHAVEN_SECRET "fedcba9876543210fedcba9876543210"
    "32 hexadecimal characters (secret)" "^${_hex32}$")

# Leadbolt: launch sections by frame height, then the mediation's sections
velora_setting(VELORA_LEADBOLT_SECTION_720 "100000001" "9-digit decimal number" "${_nine_digits}")
velora_setting(VELORA_LEADBOLT_SECTION_640 "100000002" "9-digit decimal number" "${_nine_digits}")
velora_setting(VELORA_LEADBOLT_SECTION_468 "100000003" "9-digit decimal number" "${_nine_digits}")
velora_setting(VELORA_LEADBOLT_SECTION_320 "100000004" "9-digit decimal number" "${_nine_digits}")
velora_setting(VELORA_LEADBOLT_BANNER_SECTION "100000005" "9-digit decimal number"
    "${_nine_digits}")
velora_setting(VELORA_LEADBOLT_NOTIFICATION_SECTION "100000006" "9-digit decimal number"
    "${_nine_digits}")
velora_setting(VELORA_LEADBOLT_APPWALL_SECTION "100000007" "9-digit decimal number"
    "${_nine_digits}")

# AdMob
velora_repeat(_ten_digits "[0-9]" 10)
velora_repeat(_sixteen_digits "[0-9]" 16)
velora_repeat(_ten_alnum "[A-Za-z0-9]" 10)
velora_setting(VELORA_ADMOB_BANNER_UNIT_ID "0123456789abcde"
    "15 hexadecimal characters, or ca-app-pub-<16 digits>/<10 digits>"
    "^(${_hex15}|ca-app-pub-${_sixteen_digits}/${_ten_digits})$")

# InMobi
velora_setting(VELORA_INMOBI_APP_ID "0123456789abcdef0123456789abcdef"
    "32 hexadecimal characters" "^${_hex32}$")
velora_setting(VELORA_INMOBI_BANNER_LARGE_ID "200000001" "9-digit decimal integer"
    "${_nine_digits}")
velora_setting(VELORA_INMOBI_BANNER_MEDIUM_ID "200000002" "9-digit decimal integer"
    "${_nine_digits}")
velora_setting(VELORA_INMOBI_BANNER_SMALL_ID "200000003" "9-digit decimal integer"
    "${_nine_digits}")
velora_setting(VELORA_INMOBI_INTERSTITIAL_ID "200000004" "9-digit decimal integer"
    "${_nine_digits}")

# AdColony, Vungle
velora_setting(VELORA_ADCOLONY_APP_ID "0123456789abcde" "15 hexadecimal characters"
    "^${_hex15}$")
velora_setting(VELORA_VUNGLE_APP_ID "0123456789abcdef" "16 hexadecimal characters"
    "^${_hex16}$")

# Tapjoy: the host's main activity class that receives requestTapjoy, and the connect values
velora_setting(VELORA_TAPJOY_ACTIVITY_CLASS "com/kiwoapps/velora/VeloraActivity"
    "JNI class path of the host's main activity" "^[A-Za-z_][A-Za-z0-9_]*(/[A-Za-z_][A-Za-z0-9_$]*)*$")
velora_setting(VELORA_TAPJOY_APP_ID "00000000-0000-4000-8000-000000000000"
    "UUID, 36 characters" "${_uuid}")
velora_setting(VELORA_TAPJOY_SECRET_KEY "AAAAAAAAAAAAAAAAAAAA"
    "20 letters and digits (secret)" "^${_twenty_alnum}$")

# Analytics
velora_setting(VELORA_GA_TRACKING_ID "UA-00000000-1"
    "UA-<8 digits>-<digits>, or G-<10 letters or digits>"
    "^(UA-${_eight_digits}-[0-9]+|G-${_ten_alnum})$")
velora_setting(VELORA_FLURRY_API_KEY "AAAAAAAAAAAAAAAAAAAA" "20 upper-case letters and digits"
    "^${_twenty_upper}$")

# Configuration service. The production address carries the games-service sign-in token, so it
# must be https; the development address is on a local network and may be plain http (a signed-in
# request to it goes out without the token). Neither ends in '/'.
# Build folders configured before these addresses had to be https without a trailing '/' still
# hold the old placeholders: those give way to the new ones.
if(VELORA_CONFIG_PRODUCTION_BASE_URL STREQUAL "http://config.example.com:8080/")
    unset(VELORA_CONFIG_PRODUCTION_BASE_URL CACHE)
endif()
if(VELORA_CONFIG_DEVELOPMENT_BASE_URL STREQUAL "http://192.168.1.10:8080/")
    unset(VELORA_CONFIG_DEVELOPMENT_BASE_URL CACHE)
endif()
velora_setting(VELORA_CONFIG_PRODUCTION_BASE_URL "https://config.example.com:8443"
    "https address with an explicit port, no trailing slash" "^https://[^/:]+:[0-9]+(/.*[^/])?$")
velora_setting(VELORA_CONFIG_DEVELOPMENT_BASE_URL "http://192.168.1.10:8080"
    "http(s) address on a local network, no trailing slash" "^https?://[^/]+(/.*[^/])?$")
velora_setting(VELORA_GAME_IMPLEMENTATION_KEY "00000000-0000-4000-8000-000000000001"
    "UUID, 36 characters (secret)" "${_uuid}")
# Whether the ad placements the service delivers configure the ad mediation.
velora_switch(VELORA_CONFIG_SERVER_AD_PRIORITIES "OFF")
# The certificate authorities that https transfers trust, as a PEM file; empty: the system's.
velora_setting(VELORA_HTTP_CA_FILE "" "absolute path of a PEM file, or empty" "^(/.+)?$")

# The store hosts a promoted game's https link may lead to (a "market://" link always may): host
# names in lower case, separated by ';'. Any other link is dropped by the game and refused by the
# configuration checker.
velora_setting(VELORA_STORE_HOSTS "play.google.com;apps.apple.com"
    "lower-case host names separated by ';'" "^[a-z0-9.-]+(;[a-z0-9.-]+)*$")
string(REPLACE ";" "\", \"" VELORA_STORE_HOSTS_LIST "\"${VELORA_STORE_HOSTS}\"")
# The store's web pages, where the web page opens a "market://" address: "market://details?id=P"
# becomes this address followed by "details?id=P".
velora_setting(VELORA_WEB_STORE_URL "https://play.google.com/store/apps/"
    "an https address ending in '/'" "^https://[^ \"]+/$")

# Privacy notice: the page its link opens (only ever over https) and the address of its last line.
# Build folders configured before the page had to be https hold the old placeholder: move it on.
if(DEFINED CACHE{VELORA_PRIVACY_PAGE_URL} AND VELORA_PRIVACY_PAGE_URL STREQUAL
                                               "http://www.example.com/privacy")
    unset(VELORA_PRIVACY_PAGE_URL CACHE)
endif()
velora_setting(VELORA_PRIVACY_PAGE_URL "https://www.example.com/privacy"
    "https address: https://host[:port][/path], no spaces or quotes"
    "^https://[A-Za-z0-9.-]+(:[0-9]+)?(/[^ \"\\\\]*)?$")
velora_setting(VELORA_FEEDBACK_EMAIL "feedback@example.com" "e-mail address, no spaces or quotes"
    "^[^@ \"\\\\]+@[^@ \"\\\\]+\\.[^@ \"\\\\]+$")
string(REGEX REPLACE "^https://" "" VELORA_PRIVACY_PAGE_ADDRESS "${VELORA_PRIVACY_PAGE_URL}")
# The privacy policy's version: raising it shows the notice again, once, to everyone who accepted
# an older one.
velora_setting(VELORA_PRIVACY_POLICY_VERSION "1" "a whole number from 1" "^[1-9][0-9]*$")
# ON: on a launch where the notice has never been accepted, the ad networks, the configuration
# request and analytics start only once the parent presses its okay.
velora_switch(VELORA_ADS_AFTER_NOTICE "ON")

# Parental gate: ON puts a gate in front of every action that leaves the game or asks for money.
# It used to be OFF by default: a build folder configured then still holds that OFF, which gives
# way to the new default once (an OFF chosen afterwards is kept).
if(NOT DEFINED CACHE{VELORA_GATE_LINK_OUTS_DEFAULT_ON} AND DEFINED CACHE{VELORA_FEEDBACK_EMAIL}
   AND VELORA_GATE_LINK_OUTS STREQUAL "OFF")
    unset(VELORA_GATE_LINK_OUTS CACHE)
endif()
set(VELORA_GATE_LINK_OUTS_DEFAULT_ON TRUE CACHE INTERNAL "the gate's default is ON")
velora_switch(VELORA_GATE_LINK_OUTS "ON")

# Pacing: the least number of seconds between two interstitials of any network (0: no minimum).
# The configuration document may set its own per game.
velora_setting(VELORA_MIN_INTERSTITIAL_SECONDS "0" "a whole number of seconds from 0 to 86400"
    "^(0|[1-9][0-9]?[0-9]?[0-9]?[0-9]?)$")
if(VELORA_MIN_INTERSTITIAL_SECONDS GREATER 86400)
    message(FATAL_ERROR "Setting VELORA_MIN_INTERSTITIAL_SECONDS does not have the form: "
                        "a whole number of seconds from 0 to 86400")
endif()

# Children's audience: ON tells the host, before any ad network starts, that the ads are for
# children (child-directed treatment: no personalised ads, no ad identifiers).
velora_switch(VELORA_CHILD_DIRECTED "ON")

# Cross-promotion: the publisher's art (1 Kiwo Apps, 2 Lumzo Games), where the icon banner enters
# (1 from the top, 2 from the bottom), whether the loading scene leads through the play-game
# promotion, and whether the game starts through the loading scene (which asks the configuration
# service) instead of at the title.
velora_setting(VELORA_PUBLISHER_BRAND "1" "1 or 2" "^[12]$")
velora_setting(VELORA_BANNER_POSITION "1" "1 (top) or 2 (bottom)" "^[12]$")
velora_switch(VELORA_SHOW_PLAY_GAME_PROMO "OFF")
velora_switch(VELORA_LAUNCH_THROUGH_LOADING "OFF")

configure_file(${CMAKE_CURRENT_LIST_DIR}/VeloraSettings.h.in
               ${CMAKE_BINARY_DIR}/generated/VeloraSettings.h @ONLY)
