/*
 * Lists the pictures of each scene and hands the lists of coming scenes to the texture cache.
 * Groups that several scenes share are constants; of joins them with a scene's own pictures at the
 * first request for that scene and returns the same list from then on. prefetch strings several
 * such lists together. Nothing here checks the paths against the scenes' code, so a picture added
 * to a scene has to be added here too if it is to be fetched early.
 */
#include "ScenePictures.h"

#include "petal/TextureCache.h"

namespace {

using Pictures = std::vector<std::string>;

// The girl as every scene that shows her draws her at first.
const Pictures kGirl = {
    "Character/blush_1.png",      "Character/character.png",    "Character/eyes_blink.png",
    "Character/eyes_default.png", "Character/eyes_sparkle.png", "Character/eyeshade_1.png",
    "Character/hair_default.png", "Character/lipstick_1.png",   "Character/neclace_1.png",
};

// Home, back and next, as every scene of play has them.
const Pictures kNavigation = {
    "5_Endscreen/home.png",
    "Common/back_default.png",
    "Common/next_default.png",
};

// The spots and the stray hair the facial scenes put on her face until the acne scene takes them.
const Pictures kBlemishes = {
    "2_FacialMode/3_AcnneScene/hair_left_eye.png", "2_FacialMode/3_AcnneScene/pimple_bottom.png",
    "2_FacialMode/3_AcnneScene/pimple_front.png",  "2_FacialMode/3_AcnneScene/pimple_left.png",
    "2_FacialMode/3_AcnneScene/pimple_right.png",
};

// A group of one, so that joined can take it like the others; the four facial scenes share it.
const Pictures kFacialRoom = {"2_FacialMode/background_Facial.png"};

// Shared by Makeup and Dressup. Its next_default_1.png is a different path from kNavigation's
// next_default.png, and both scenes list both.
const Pictures kWardrobe = {
    "Common/background_gameplay.png", "Common/cross_1.png", "Common/flower.png",
    "Common/next_default_1.png",      "Common/table.png",
};

// Takes pointers because an initializer list of vectors would copy each group before joining it.
// Order is kept and repeats are not removed, so a path in two groups appears twice.
Pictures joined(std::initializer_list<const Pictures*> groups) {
    Pictures all;
    for (const Pictures* group : groups) {
        all.insert(all.end(), group->begin(), group->end());
    }
    return all;
}

}  // namespace

// Each list is built from the groups above at the first call for its scene, so this must not run
// before those groups are initialised, for instance from another file's static initialiser. The
// returned reference stays valid after the call because the lists are static.
const std::vector<std::string>& ScenePictures::of(Scene scene) {
    switch (scene) {
        case Scene::MainMenu: {
            static const Pictures own = {
                "0_MainMenuScene/background.png",
                "0_MainMenuScene/feedback.png",
                "0_MainMenuScene/more_fun.png",
                "0_MainMenuScene/play.png",
                "0_MainMenuScene/tittle.png",
                "5_Endscreen/camera_splash_animation.png",
                "KiwoParentalControls/ppx_showBtn.png",
                // The privacy notice on the first launch.
                "Icon@2x.png",
                "KiwoParentalControls/ppx_accept.png",
                "KiwoParentalControls/ppx_background.png",
                "KiwoParentalControls/ppx_header.png",
            };
            // The girl first: the game manager draws her before the title is made.
            static const Pictures pictures = joined({&kGirl, &own});
            return pictures;
        }
        // This list has neither the girl nor the navigation pictures, so its four paths need no
        // joining.
        case Scene::ModeSelection: {
            static const Pictures pictures = {
                "1_ModeSelectionScene/background_mode.png",
                "1_ModeSelectionScene/mode_1.png",
                "1_ModeSelectionScene/mode_2.png",
                "1_ModeSelectionScene/mode_3.png",
            };
            return pictures;
        }
        // 8 own pictures, 5 blemishes, 1 room, 3 for navigation and 9 of the girl make 26. The two
        // progress bar paths repeat ProgressBarHandler's kFramePicture and kBarPicture and have to
        // change with them.
        case Scene::Soap: {
            static const Pictures own = {
                "2_FacialMode/1_SoapScene/bottle.png",
                "2_FacialMode/1_SoapScene/progress_bar.png",
                "2_FacialMode/1_SoapScene/progress_bar_loader.png",
                "2_FacialMode/1_SoapScene/saop.png",
                "2_FacialMode/1_SoapScene/towel.png",
                "2_FacialMode/1_SoapScene/water.png",
                "2_FacialMode/1_SoapScene/white-foam.png",
                "2_FacialMode/1_SoapScene/wipe.png",
            };
            static const Pictures pictures =
                joined({&own, &kBlemishes, &kFacialRoom, &kNavigation, &kGirl});
            return pictures;
        }
        // The towel and the wipe come from the soap scene's folder and are listed again, because
        // each scene's list has to stand alone.
        case Scene::Steam: {
            static const Pictures own = {
                "2_FacialMode/1_SoapScene/towel.png",       "2_FacialMode/1_SoapScene/wipe.png",
                "2_FacialMode/2_SteamScene/base.png",       "2_FacialMode/2_SteamScene/button.png",
                "2_FacialMode/2_SteamScene/green-lite.png", "2_FacialMode/2_SteamScene/steam.png",
            };
            static const Pictures pictures =
                joined({&own, &kBlemishes, &kFacialRoom, &kNavigation, &kGirl});
            return pictures;
        }
        case Scene::Acnne: {
            static const Pictures own = {
                "2_FacialMode/1_SoapScene/towel.png",
                "2_FacialMode/3_AcnneScene/hair_plucker.png",
                "2_FacialMode/3_AcnneScene/pimple_pluker.png",
                "2_FacialMode/3_AcnneScene/white_rect.png",
            };
            static const Pictures pictures =
                joined({&own, &kBlemishes, &kFacialRoom, &kNavigation, &kGirl});
            return pictures;
        }
        // Leaves out kBlemishes, unlike the three facial cases above, and lists the progress bar's
        // pictures again.
        case Scene::FaceMask: {
            static const Pictures own = {
                "2_FacialMode/1_SoapScene/progress_bar.png",
                "2_FacialMode/1_SoapScene/progress_bar_loader.png",
                "2_FacialMode/1_SoapScene/towel.png",
                "2_FacialMode/4_MaskScene/Close-eyes.png",
                "2_FacialMode/4_MaskScene/cucmmber.png",
                "2_FacialMode/4_MaskScene/face-mask.png",
                "2_FacialMode/4_MaskScene/shelf_1.png",
            };
            static const Pictures pictures = joined({&own, &kFacialRoom, &kNavigation, &kGirl});
            return pictures;
        }
        case Scene::Makeup: {
            static const Pictures own = {
                "Common/button_blushon.png",
                "Common/button_eyeshade.png",
                "Common/button_lipstick.png",
            };
            static const Pictures pictures = joined({&own, &kWardrobe, &kNavigation, &kGirl});
            return pictures;
        }
        // crown_1.png is listed here because kGirl has no crown.
        case Scene::Dressup: {
            static const Pictures own = {
                "Character/crown_1.png",
                "Common/button_crown.png",
                "Common/button_hair.png",
                "Common/button_neclace.png",
            };
            static const Pictures pictures = joined({&own, &kWardrobe, &kNavigation, &kGirl});
            return pictures;
        }
        // lipstick_1.png comes in through kGirl as well, so the list holds the lipstick with and
        // without the smile.
        case Scene::End: {
            // she beams for the photograph: the smile of the lipstick she starts with
            static const Pictures own = {
                "5_Endscreen/bg.png",
                "5_Endscreen/camera.png",
                "5_Endscreen/frame.png",
                "Character/lipstick_1_smile.png",
            };
            static const Pictures pictures = joined({&own, &kNavigation, &kGirl});
            return pictures;
        }
    }
    // Reached only by a value outside the enum, since each enumerator returns above. prefetch then
    // adds nothing for it, and being static the empty list can be returned by reference.
    static const std::vector<std::string> none;
    return none;
}

const std::vector<std::string>& ScenePictures::girl() {
    return kGirl;
}

// Scenes that share groups repeat them in the request: Soap and Steam give 26 + 24 = 50 paths, of
// which 20 appear twice. The cache gets them in one call, in the order of the scenes given.
void ScenePictures::prefetch(std::initializer_list<Scene> scenes) {
    std::vector<std::string> paths;
    for (Scene scene : scenes) {
        const std::vector<std::string>& pictures = of(scene);
        paths.insert(paths.end(), pictures.begin(), pictures.end());
    }
    petal::TextureCache::sharedTextureCache()->prefetch(paths);
}
