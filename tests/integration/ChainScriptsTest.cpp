// The two chain scripts, played by the headless host, reach the end scene with every item they
// choose through the grids on the girl and the crown where they moved it; the gallery then holds
// both photographs, and the first is exactly the girl as the end scene showed her before the
// flash.

#include <gtest/gtest.h>
#include <jansson.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "TempDirectory.h"
#include "petal/Image.h"
#include "petal/RefPtr.h"

namespace {

const std::string kVelora = veloraProgram();

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
        names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

petal::RefPtr<petal::Image> decode(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return petal::Image::createWithImageData(bytes.data(), bytes.size());
}

bool samePixels(petal::Image* a, petal::Image* b) {
    return a && b && a->getWidth() == b->getWidth() && a->getHeight() == b->getHeight() &&
           a->getData() == b->getData();
}

// Textures of the visible nodes of a dumped tree, and where each was placed.
struct Shown {
    std::string texture;
    double x;
    double y;
};

void collectShown(json_t* node, std::vector<Shown>& shown) {
    if (!json_is_object(node) || !json_is_true(json_object_get(node, "visible")))
        return;
    json_t* position = json_object_get(node, "position");
    if (const char* texture = json_string_value(json_object_get(node, "texture"))) {
        shown.push_back({texture, json_number_value(json_array_get(position, 0)),
                         json_number_value(json_array_get(position, 1))});
    }
    json_t* children = json_object_get(node, "children");
    for (std::size_t i = 0; i < json_array_size(children); ++i)
        collectShown(json_array_get(children, i), shown);
}

const Shown* find(const std::vector<Shown>& shown, const std::string& texture) {
    for (const Shown& each : shown) {
        if (each.texture == texture)
            return &each;
    }
    return nullptr;
}

struct Chain {
    const char* script;
    const char* shots;  // the prefix of its end-scene shots
};

TEST(ChainScriptsTest, EachChainEndsOnThePhotographsOfTheGirlAsShePlayedHer) {
    ASSERT_EQ(access(kVelora.c_str(), X_OK), 0) << "build the velora target first";
    for (const Chain& chain : {Chain{"makeup-chain.script", "makeup-chain-0"},
                               Chain{"full-chain.script", "full-chain-0"}}) {
        SCOPED_TRACE(chain.script);
        TempDirectory dir;
        const int status =
            runVelora(dir, {"--headless", "--script",
                            std::string(VELORA_SOURCE_DIR) + "/host/desktop/" + chain.script,
                            "--data-dir", dir.file("data"), "--shots-dir", dir.file("shots"),
                            "--gallery-dir", dir.file("gallery")})
                .status;
        ASSERT_EQ(status, 0) << dir.read("output.txt");

        std::string framedDump;
        std::string beforeFlash;
        for (const std::string& file : filesIn(dir.file("shots"))) {
            if (file.find("end-framed.json") != std::string::npos)
                framedDump = file;
            if (file.find("end-before-flash.png") != std::string::npos)
                beforeFlash = file;
        }
        json_error_t error;
        json_t* dump = json_load_file(framedDump.c_str(), 0, &error);
        ASSERT_NE(dump, nullptr) << framedDump << ": " << error.text;
        std::vector<Shown> shown;
        collectShown(json_object_get(dump, "scene"), shown);
        json_decref(dump);

        // What the scripts choose: the grid cells they tap.
        for (const char* worn :
             {"3_MakeupMode/Makeup/Lipstick/lipstick_5.png",
              "3_MakeupMode/Makeup/Eyeshades/eyeshade_6.png",
              "3_MakeupMode/Makeup/Blushon/blush_7.png", "4_DressupMode/Dressup/Hair/hair_1.png",
              "4_DressupMode/Dressup/Neclace/neclace_6.png", "5_Endscreen/frame.png"}) {
            EXPECT_NE(find(shown, worn), nullptr) << worn;
        }
        EXPECT_EQ(find(shown, "Character/hair_default.png"), nullptr);
        EXPECT_EQ(find(shown, "Character/lipstick_1.png"), nullptr);
        // The crown, moved from (0.485, 0.30) to (0.54, 0.32) of the 576 × 768 window.
        const Shown* crown = find(shown, "4_DressupMode/Dressup/Crown/crown_2.png");
        ASSERT_NE(crown, nullptr);
        EXPECT_NEAR(crown->x, 0.54 * 576, 1);
        EXPECT_NEAR(crown->y, (1 - 0.32) * 768, 1);

        const std::vector<std::string> photographs = filesIn(dir.file("gallery"));
        ASSERT_EQ(photographs.size(), 2u);
        petal::RefPtr<petal::Image> first = decode(photographs[0]);
        ASSERT_NE(first.get(), nullptr);
        EXPECT_EQ(first->getWidth(), 576);
        EXPECT_EQ(first->getHeight(), 768);
        EXPECT_TRUE(samePixels(first.get(), decode(beforeFlash).get())) << beforeFlash;
        // Taken again, the photograph shows the girl alone, as the first: the stars of the first
        // burst are gone before the flash.
        EXPECT_TRUE(samePixels(first.get(), decode(photographs[1]).get()));
    }
}

}  // namespace
