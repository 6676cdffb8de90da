# The game's subsystems: every file of jni/Classes/ belongs to exactly one list below. The build
# makes an object library of each (velora-<name>), and the layering check reads the same lists.
# A file of jni/Classes/ in no list or in two, or a listed file that is not there, stops the
# configure.
set(VELORA_SUBSYSTEMS
    shell wardrobe facial makeup-dressup end ads configuration cross-promotion gate-notice
    host-services bridge)

# Application shell: the host's entry points, start-up and life cycle, the game manager and the player, the scene base,
# sounds and idle animations, the title and mode selection.
set(VELORA_SHELL
    AppDelegate PetalRenderer PetalActivity PetalInput PetalLifecycle GameManager GameAccess.h Player KiwoServiceDelegate.h BaseScene
    SoundManager ActionHandler Sparkle ScenePictures Lengths.h MainMenuScene ModeSelectionScene
    Redaction)
# Character and wardrobe: the items, the catalogue, the layered girl and the item grid.
set(VELORA_WARDROBE
    BaseItem Hair Crown Neclace Eyeshade Blush Lipstick DataProvider CharacterLayer PopupLayer)
# Facial treatment: the four scenes of the facial chain and what they share.
set(VELORA_FACIAL
    SoapScene SteamScene AcnneScene FaceMaskScene FacialDecor ProgressBarHandler ToolRectangle.h)
# Make-up and dress-up.
set(VELORA_MAKEUP_DRESSUP MakeupScene DressupScene WardrobeScene)
# The end screen.
set(VELORA_END EndGameScene)
# Ad mediation: the service, its priorities and pacing, the network adapters and the house ads.
set(VELORA_ADS
    KiwoAdServiceX AdNetwork NetworkAdObj PrioritySort InterstitialPacing ChildDirectedX AdHostMethods
    AdColonyX AdMobX Airpush AppNextX ChartboostX FlurryX HeyZapX InMobiX LeadboltX MobileCoreX
    PlayHavenX StartAppX TapjoyX VungleX KiwoHouseAdsX KiwoHouseAdsBGX)
# Configuration service client: the request, the document, the cache and the icons it fetches.
set(VELORA_CONFIGURATION
    KiwoGRPServer GameImplementationReader KiwoHTTPServiceX FileOperation IconStore IconFileName
    JsonHolder.h)
# Cross-promotion: the promoted games, the icon banner, the loading and promotion scenes.
set(VELORA_CROSS_PROMOTION
    CrossPromo CrossPromoLook.h CrossPromoX HouseIconsBannerLayer LoadingScene FreeGamePromoScene PlayGameScene
    PromoTitleCard)
# Parental gate and privacy notice.
set(VELORA_GATE_NOTICE KiwoParentalGateX KiwoPrivacyPolicyX PrivacyConsent)
# Host services: the static bridges to the host's games service, analytics, rating, gallery,
# sharing, notifications and reachability.
set(VELORA_HOST_SERVICES
    GameCenter GoogleAnalyticsX RateX ScreenshotX ViralX FacebookX KiwoNotificationsX
    KiwoReachabilityX ServiceHostMethods)
# The host bridge: host calls by name and signature, the JVM, Java text, the host's callbacks and
# the tables of the host contract.
set(VELORA_BRIDGE HostBridge HostCallbacks JavaVmBridge JavaText HostContract HostMethodRow.h)

# The kit: the publisher's subsystems, which know no gameplay scene.
set(VELORA_KIT_SUBSYSTEMS ads configuration cross-promotion gate-notice host-services)
# The gameplay scenes' subsystems.
set(VELORA_GAMEPLAY_SUBSYSTEMS facial makeup-dressup end)
# Model classes: data the scenes show, which know no scene.
set(VELORA_MODEL_CLASSES
    BaseItem Hair Crown Neclace Eyeshade Blush Lipstick DataProvider Player CrossPromo NetworkAdObj)

# The list variable of subsystem `name`: shell -> VELORA_SHELL, makeup-dressup ->
# VELORA_MAKEUP_DRESSUP.
function(velora_subsystem_variable name out)
    string(TOUPPER "${name}" upper)
    string(REPLACE "-" "_" upper "${upper}")
    set(${out} VELORA_${upper} PARENT_SCOPE)
endfunction()

# The files of subsystem `name` in `dir`: a bare class name stands for its .h and .cpp pair, a
# name with an extension for that file alone.
function(velora_subsystem_files name dir out)
    velora_subsystem_variable(${name} variable)
    set(files)
    foreach(entry ${${variable}})
        if(entry MATCHES "\\.")
            list(APPEND files ${dir}/${entry})
        else()
            list(APPEND files ${dir}/${entry}.h ${dir}/${entry}.cpp)
        endif()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Stops with a message naming every file of `dir` in no list and every listed file not there.
function(velora_check_subsystem_lists dir)
    file(GLOB present RELATIVE ${dir} ${dir}/*)
    set(listed)
    foreach(name ${VELORA_SUBSYSTEMS})
        velora_subsystem_files(${name} ${dir} files)
        foreach(file ${files})
            get_filename_component(file ${file} NAME)
            list(APPEND listed ${file})
        endforeach()
    endforeach()
    # What remains of the listing once each file is taken out once is listed twice.
    set(twice ${listed})
    list(REMOVE_DUPLICATES listed)
    foreach(file ${listed})
        list(FIND twice ${file} at)
        list(REMOVE_AT twice ${at})
    endforeach()
    set(unlisted ${present})
    list(REMOVE_ITEM unlisted ${listed})
    set(missing ${listed})
    list(REMOVE_ITEM missing ${present})
    if(unlisted OR missing OR twice)
        list(JOIN unlisted " " unlisted)
        list(JOIN missing " " missing)
        list(JOIN twice " " twice)
        message(FATAL_ERROR "jni/Subsystems.cmake and jni/Classes/ differ.\n"
                            "In no subsystem's list: ${unlisted}\nListed but absent: ${missing}\n"
                            "In two lists: ${twice}")
    endif()
endfunction()
