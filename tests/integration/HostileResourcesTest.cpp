// The game played from a resource folder holding the hand-made files that once crashed, hung or
// filled it: each is refused with a logged line and the game plays on, a refused picture giving
// an empty sprite.

#include <gtest/gtest.h>
#include <jansson.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "TempDirectory.h"

namespace {

namespace fs = std::filesystem;

const std::string kVelora = veloraProgram();
const std::string kSource = VELORA_SOURCE_DIR;
const std::string kHostile = kSource + "/tests/fixtures/hostile/";

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string nestedArrays(int levels) {
    std::string xml = "<plist><dict><key>maxParticles</key><integer>50</integer><key>deep</key>";
    for (int i = 0; i < levels; ++i)
        xml += "<array>";
    for (int i = 0; i < levels; ++i)
        xml += "</array>";
    return xml + "</dict></plist>";
}

// A copy of the game's resource folder with `swaps` (fixture, packaged file) made in it.
class HostileResourcesTest : public ::testing::Test {
protected:
    struct Swap {
        const char* fixture;
        const char* replaced;
    };

    void SetUp() override {
        ASSERT_EQ(access(kVelora.c_str(), X_OK), 0) << "build the velora target first";
        fs::copy(kSource + "/Images", images, fs::copy_options::recursive);
    }

    void swap(std::initializer_list<Swap> swaps) {
        for (const Swap& each : swaps)
            fs::copy_file(kHostile + each.fixture, images / each.replaced,
                          fs::copy_options::overwrite_existing);
    }

    // Plays `script` (with two lines of only a form feed and a vertical tab before it) from the
    // copy, with `extra` options; the exit status, and what the game logged in `output`.
    int play(const std::string& script, const std::vector<std::string>& extra = {}) {
        EXPECT_TRUE(
            dir.write("hostile.script", readFile(kHostile + "blank-lines.script") + script));
        std::vector<std::string> args = {"--headless",
                                         "--resources",
                                         dir.path(),
                                         "--script",
                                         dir.file("hostile.script"),
                                         "--data-dir",
                                         dir.file("data"),
                                         "--shots-dir",
                                         dir.file("shots"),
                                         "--gallery-dir",
                                         dir.file("gallery")};
        args.insert(args.end(), extra.begin(), extra.end());
        const int status = runVelora(dir, args).status;
        output = dir.read("output.txt");
        return status;
    }

    void expectLogged(std::initializer_list<const char*> lines) {
        for (const char* line : lines)
            EXPECT_NE(output.find(line), std::string::npos) << line << "\n" << output;
    }

    TempDirectory dir;
    const fs::path images = fs::path(dir.path()) / "Images";
    std::string output;
};

json_t* firstChildOfType(json_t* node, const std::string& type) {
    json_t* children = json_object_get(node, "children");
    for (std::size_t i = 0; i < json_array_size(children); ++i) {
        json_t* child = json_array_get(children, i);
        if (type == json_string_value(json_object_get(child, "type")))
            return child;
    }
    return nullptr;
}

TEST_F(HostileResourcesTest, RefusedTitlePicturesAreEmptySpritesAndTheTitleRunsOn) {
    swap({{"tall-title.png", "0_MainMenuScene/background.png"},
          {"text-then-end.png", "0_MainMenuScene/tittle.png"},
          {"size-twice.tif", "0_MainMenuScene/more_fun.png"}});
    ASSERT_EQ(play("wait 1\ndump title.json\ntap 0.5 0.5\nwait 2\n"), 0) << output;
    expectLogged({"0_MainMenuScene/background.png: PNG of 16384 x 44000 is too large",
                  "0_MainMenuScene/tittle.png: cannot decode PNG: the file ends inside a chunk",
                  "0_MainMenuScene/more_fun.png: malformed TIFF header"});

    json_error_t error;
    json_t* dump = json_load_file(dir.file("shots/title.json").c_str(), 0, &error);
    ASSERT_NE(dump, nullptr) << error.text;
    json_t* menu = firstChildOfType(json_object_get(dump, "scene"), "MainMenuScene");
    json_t* background = firstChildOfType(menu, "Sprite");
    ASSERT_NE(background, nullptr);
    json_t* size = json_object_get(background, "contentSize");
    EXPECT_EQ(json_number_value(json_array_get(size, 0)), 0);
    EXPECT_EQ(json_number_value(json_array_get(size, 1)), 0);
    json_decref(dump);
}

TEST_F(HostileResourcesTest, HostileParticleListsAreClampedOrRefusedThroughTheFacialChain) {
    swap({{"max-particles.plist", "Particles/sparkles.plist"},
          {"tiny-lifespan.plist", "Particles/ColoredStars.plist"}});
    ASSERT_TRUE(dir.write("Images/Particles/particle_shower.plist", nestedArrays(50000)));
    ASSERT_EQ(play(readFile(kSource + "/host/desktop/facial.script") + "\ndump end.json\n"), 0)
        << output;
    expectLogged({"maxParticles 2000000000 clamped to 10000",
                  "maxParticles 20000000 clamped to 10000",
                  "refusing the texture \"/usr/share/velora/../../../etc/hostname\"",
                  "particle_shower.plist: values nested deeper than 64 levels"});
    EXPECT_NE(readFile(dir.file("shots/end.json")).find("\"MakeupScene\""), std::string::npos)
        << "the chain played on into the makeup scene";
}

// Files that never end or never answer in place of the settings, the configuration cache, the
// labels' font, the music, a button's sound and the banner's particle list: a FIFO nobody writes
// (an open would wait for a writer for ever) and a link to /dev/zero (a read would fill the
// memory). Each is refused without being waited on, and the game plays on from the loading scene
// through the privacy notice to the mode selection, the settings written over the FIFO or link.
TEST_F(HostileResourcesTest, FifosAndEndlessDevicesInPlaceOfTheGamesFilesAreRefused) {
    const struct {
        const char* file;  // in the copy's folder
        const char* logged;
    } planted[] = {
        {"data/UserDefault.xml", "data/UserDefault.xml: not a regular file"},
        {"data/ads.data", "data/ads.data: not a regular file"},
        {"Images/fonts/LiberationSans-Regular.ttf",
         "Font fonts/LiberationSans-Regular.ttf: missing, using a system sans"},
        {"Images/Sounds/background.wav", "Images/Sounds/background.wav: not a regular file"},
        {"Images/Sounds/btn_click.wav", "Images/Sounds/btn_click.wav: not a regular file"},
        {"Images/CrossPromoX/stars.plist", "CrossPromoX/stars.plist: no such file"},
    };
    fs::create_directories(dir.file("data"));
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "FIFOs" : "links to /dev/zero");
        for (const auto& each : planted) {
            const std::string path = dir.file(each.file);
            fs::remove(path);
            ASSERT_EQ(fifo ? mkfifo(path.c_str(), 0644) : symlink("/dev/zero", path.c_str()), 0)
                << path;
        }
        // The notice's okay, then play on the title.
        ASSERT_EQ(play("wait 8\ntap 0.5 0.7585\nwait 2\ntap 0.75 0.515\nwait 2\ndump end.json\n",
                       {"--offline", "--launch-through-loading", "--server-ad-priorities", "--ads",
                        "admob=fails"}),
                  0)
            << output;
        for (const auto& each : planted)
            expectLogged({each.logged});
        const std::string end = readFile(dir.file("shots/end.json"));
        EXPECT_NE(end.find("\"ModeSelectionScene\""), std::string::npos);
        EXPECT_NE(end.find("\"HouseIconsBannerLayer\""), std::string::npos);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir.file("data/UserDefault.xml"))));
        EXPECT_NE(dir.read("data/UserDefault.xml").find("KiwoPrivacyPolicy"), std::string::npos);
    }
}

}  // namespace
