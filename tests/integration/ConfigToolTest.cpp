#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "TempDirectory.h"

namespace {

const std::string kTool = veloraConfigProgram();
const std::string kSample = std::string(VELORA_IMAGES_DIR) + "/SampleJson.txt";
const std::string kKey = "0f8e2c44-93aa-4c1e-b2d1-5a6b7c8d9e0f";

ProcessRun runTool(const TempDirectory& dir, std::vector<std::string> args) {
    return runProcess(kTool, std::move(args), dir, "", "out.txt");
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ConfigToolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(access(kTool.c_str(), X_OK), 0) << "build velora-config"; }
    TempDirectory dir;
};

// The packaged sample reads as the game reads it: three placements with their networks and
// ids, and the ten promoted games in the order the banner shows them. Only the report is
// printed, none of the client's own log.
TEST_F(ConfigToolTest, ReportsThePackagedSampleAsTheGameReadsIt) {
    const ProcessRun run = runTool(dir, {"check", kSample});
    EXPECT_EQ(run.status, 0);
    for (const char* line : {"crossPromoMode: false\n", "placements (3):\n",
                             "    3. HOUSE_AD (id -1, House Ads) Banner priority 2\n",
                             "    2. ADCOLONY (id 7, AdColony) Video priority 3\n",
                             "promoted games, in the order shown (10):\n",
                             "  1. PuddlePals priority 1 package com.kiwoapps.puddlepals icon ",
                             "  10. RainbowRollerRink priority 10 package ", "document usable\n"}) {
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_EQ(run.output.find("SDK::"), std::string::npos);
    EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
}

// Broken documents: each problem at its place, and a document the game would not take whole is
// refused, for checking and for publishing.
TEST_F(ConfigToolTest, NamesEveryProblemWithItsPlace) {
    struct Case {
        std::string document;
        int status;
        std::vector<std::string> lines;
    };
    const std::string game =
        R"({"priority":1,"gameImpl":{"gameImplementationName":"Ok","icon":"https://i/ok.png",)"
        R"("link":"market://details?id=ok"}})";
    const Case cases[] = {
        {"{\"adPlace", 1, {"error: line 1: "}},
        {"[1,2]", 1, {"error: document: root is not an object"}},
        {R"({"crossPromo":{"crossPromoDetails":[]}})",
         1,
         {"error: adPlacementPriorities: missing or not an array",
          "error: crossPromo.crossPromoDetails: empty"}},
        {R"({"crossPromoMode":"TRUE","adPlacementPriorities":[{"adPlacementTag":"at_launch",
            "adPriorities":[{"adNetworkName":"ADMOB","adTypeTag":"Banner"},7]}],
            "crossPromo":{"crossPromoDetails":[)" +
             game + R"(,{"priority":2}]}})",
         1,
         {"crossPromoMode: ignored (not a boolean)",
          "error: adPlacementPriorities[0].adPriorities[1]: not an object",
          "error: crossPromo.crossPromoDetails[1].gameImpl: missing or not an object",
          "warning: crossPromoMode: not a boolean, ignored"}},
        {R"({"adPlacementPriorities":[{"adPlacementTag":"at_start","adPriorities":[
            {"adNetworkName":"Chartboost","adTypeTag":"Popup","priority":1}]}],
            "crossPromo":{"crossPromoDetails":[)" +
             game + R"(,{"priority":2,"gameImpl":{"gameImplementationName":"../../x"}}]}})",
         0,
         {"  1. Ok priority 1", "  2. ../../x priority 2",
          "warning: placement \"at_start\": the mediation reads only at_launch, at_mid and at_end",
          "warning: placement \"at_start\" network 0: \"Chartboost\" is no known network",
          "warning: placement \"at_start\" network 0: type \"Popup\" is not Interstitial",
          "warning: promoted game \"../../x\": the name is not a plain file name",
          "warning: promoted game \"../../x\": the icon \"\" is no web address",
          "document usable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        ASSERT_TRUE(dir.write("doc.json", c.document));
        const ProcessRun run = runTool(dir, {"check", dir.file("doc.json")});
        EXPECT_EQ(run.status, c.status) << run.output;
        for (const std::string& line : c.lines) {
            EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
        }
        if (c.status != 0) {
            EXPECT_EQ(runTool(dir, {"publish", dir.file("doc.json"), dir.file("www"), kKey}).status,
                      1);
            EXPECT_FALSE(std::ifstream(dir.file("www/games/" + kKey + ".json")).good());
        }
    }
}

// A usable document is published as the service's file for the key, readable by nginx's
// workers; a key that is not a UUID never names a file.
TEST_F(ConfigToolTest, PublishesAUsableDocumentUnderItsKey) {
    ProcessRun run = runTool(dir, {"publish", kSample, dir.file("www"), kKey});
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string published = dir.file("www/games/" + kKey + ".json");
    EXPECT_NE(run.output.find("published " + published), std::string::npos);
    EXPECT_EQ(readWhole(published), readWhole(kSample));
    struct stat info {};
    ASSERT_EQ(::stat(published.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    run = runTool(dir, {"publish", kSample, dir.file("www"), "../../etc/passwd"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(runTool(dir, {"check"}).status, 2);
}

}  // namespace
