/*
 * Runs the velora-config program as a separate process and checks its exit status, its printed
 * report and the files it leaves under a temporary site root. Documents are written to the
 * temporary folder, checked or published from there, and the result is read back from the games
 * and history folders. Exit status 0 stands for success, 1 for a refusal or a difference found,
 * and 2 for a wrong call, including a bad key or an unknown entry given to diff. The history test
 * is one long sequence in which every step relies on the entries made before it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "TempDirectory.h"
#include "VeloraSettings.h"

namespace {

// The path of the built program; SetUp stops a test at once if it cannot be executed.
const std::string kTool = veloraConfigProgram();
const std::string kSample = std::string(VELORA_IMAGES_DIR) + "/SampleJson.txt";
// The tool takes only a UUID as key, and the names of the live file and the history folder are
// built from it.
const std::string kKey = "0f8e2c44-93aa-4c1e-b2d1-5a6b7c8d9e0f";

ProcessRun runTool(const TempDirectory& dir, std::vector<std::string> args) {
    return runProcess(kTool, std::move(args), dir, "", "out.txt");
}

// Reads in binary mode so that comparisons are byte for byte. A file that cannot be opened gives
// an empty string, so a missing live document shows up as a mismatch and not as an error here.
std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A document with one promoted game, `members` added at the top level, and `link` as its link.
std::string documentWith(const std::string& members, const std::string& link = "market://x") {
    // The members go in directly before the next key, so text that is not empty must end with a
    // comma. Neither argument is escaped: a quote inside the link would break the JSON.
    return "{" + members +
           R"("adPlacementPriorities":[],"crossPromo":{"crossPromoDetails":[)"
           R"({"priority":1,"gameImpl":{"gameImplementationName":"Ok",)"
           R"("icon":"https://i/ok.png","link":")" +
           link + R"("}}]}})";
}

// Gives each test a temporary folder with an empty site root in it, and helpers that run the tool
// and read back the live document, the history files and the printed history. The games and
// history folders are left for the tool to create, except where a test places a live file by hand.
class ConfigToolTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal assertion in SetUp keeps the test body from running, so an unbuilt tool gives
        // this one message instead of many failures.
        ASSERT_EQ(access(kTool.c_str(), X_OK), 0) << "build velora-config";
        // The root has to exist beforehand, because the tool refuses to create it.
        ASSERT_EQ(::mkdir(dir.file("www").c_str(), 0755), 0);
    }
    ProcessRun run(std::vector<std::string> args) { return runTool(dir, std::move(args)); }
    std::string live() const { return readWhole(dir.file("www/games/" + kKey + ".json")); }
    // Entries are stored under their number padded to six digits, so entry 4 is 000004.json.
    std::string historyFile(const std::string& name) const {
        return dir.file("www/history/" + kKey + "/" + name);
    }
    // The history's entries as `list` prints them, each reduced to its mark, id and the rest
    // after the time (which is checked for its form).
    std::vector<std::string> listed() {
        const ProcessRun listing = run({"list", dir.file("www"), kKey});
        EXPECT_EQ(listing.status, 0) << listing.output;
        // Three parts are captured: the mark, which is a star for the live entry and a space
        // otherwise, the number without its padding, and the text after the time. The time itself
        // is different on every run, so only its form is matched.
        static const std::regex line(
            "([ *]) +([0-9]+)  [0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:"
            "[0-9]{2}Z  (.*)");
        std::vector<std::string> entries;
        std::istringstream lines(listing.output);
        for (std::string text; std::getline(lines, text);) {
            std::smatch match;
            // A line of another form is skipped without a message; the entry is then missing from
            // the result, and the caller's comparison of the whole list fails.
            if (std::regex_match(text, match, line)) {
                // For the third publish by bob, which is live, this yields "*3 publish  bob  -".
                entries.push_back(match[1].str() + match[2].str() + " " + match[3].str());
            }
        }
        return entries;
    }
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
        // The whole output is printed on a failure, since a missing line alone does not tell what
        // the tool said instead.
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    }
    EXPECT_EQ(run.output.find("SDK::"), std::string::npos);
    EXPECT_EQ(run.output.find("warning"), std::string::npos) << run.output;
}

// Broken documents: each problem at its place, and a document the game would not take whole is
// refused, for checking and for publishing.
TEST_F(ConfigToolTest, NamesEveryProblemWithItsPlace) {
    // The lines are fragments that must appear somewhere in the output; their order is not
    // checked.
    struct Case {
        std::string document;
        int status;
        std::vector<std::string> lines;
    };
    // A complete game without faults, placed first in the list, so that the messages can only come
    // from the entry after it and from the placements.
    const std::string game =
        R"({"priority":1,"gameImpl":{"gameImplementationName":"Ok","icon":"https://i/ok.png",)"
        R"("link":"market://details?id=ok"}})";
    // Errors give status 1 and warnings alone give 0. The last case collects five oddities and
    // still passes: an unknown placement, network and type, a name that is no plain file name, and
    // a game without icon or link.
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
          "warning: promoted game \"../../x\": the icon \"\" is no web address",
          "document usable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        // Every case overwrites the same file, so the check and the publish below read the same
        // document.
        ASSERT_TRUE(dir.write("doc.json", c.document));
        const ProcessRun run = runTool(dir, {"check", dir.file("doc.json")});
        EXPECT_EQ(run.status, c.status) << run.output;
        for (const std::string& line : c.lines) {
            EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
        }
        // Publishing must apply the same refusal as checking. No accepted case is published in
        // this loop, so a live file found here could only come from a refused one.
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
    // The document is published byte for byte, without being laid out anew.
    EXPECT_EQ(readWhole(published), readWhole(kSample));
    struct stat info {};
    ASSERT_EQ(::stat(published.c_str(), &info), 0);
    // Mode 0644 lets the owner write and everyone else only read; the mask removes the file type
    // bits from the mode first.
    EXPECT_EQ(info.st_mode & 0777, 0644u);

    // This key climbs out of the folder by its path. It counts as a wrong call, hence 2 and not
    // the 1 of a refused document.
    run = runTool(dir, {"publish", kSample, dir.file("www"), "../../etc/passwd"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(runTool(dir, {"check"}).status, 2);
}

}  // namespace

namespace {

// Every publish is kept; rollback republishes an earlier entry (by default the one before the
// live document's) as a new entry, whole; list marks the live one; diff compares members.
TEST_F(ConfigToolTest, HistoryKeepsEveryPublishAndRollbackRepublishesAnEarlierOne) {
    // A live document placed by hand before the history existed is kept, not lost.
    const std::string byHand = readWhole(kSample);
    // Made by hand because the tool has not run yet; the live file has to be there before the
    // first publish.
    ASSERT_EQ(::mkdir(dir.file("www/games").c_str(), 0755), 0);
    ASSERT_TRUE(dir.write("www/games/" + kKey + ".json", byHand));
    const std::string a = documentWith("", "market://details?id=a");
    const std::string b = documentWith(R"("crossPromoMode":true,)", "market://details?id=b");
    ASSERT_TRUE(dir.write("a.json", a));
    ASSERT_TRUE(dir.write("b.json", b));
    const std::string www = dir.file("www");

    // The options stand before the command here and after the arguments in the next call; both
    // places are accepted.
    ProcessRun step =
        run({"--who", "alice", "--what", "spring list", "publish", dir.file("a.json"), www, kKey});
    ASSERT_EQ(step.status, 0) << step.output;
    // The first publish gets number 2, because the document found in place is recorded as entry 1
    // before it is replaced.
    EXPECT_NE(step.output.find(" as entry 2\n"), std::string::npos) << step.output;
    ASSERT_EQ(run({"publish", dir.file("b.json"), www, kKey, "--who", "bob"}).status, 0);
    EXPECT_EQ(live(), b);
    // An entry without an author or a note shows a dash in that place.
    EXPECT_EQ(listed(),
              (std::vector<std::string>{" 1 found  -  live document the history did not hold",
                                        " 2 publish  alice  spring list", "*3 publish  bob  -"}));

    step = run({"diff", www, kKey, "2", "3"});
    // The statuses follow the diff program: 1 for a difference, 0 for none and 2 for trouble.
    EXPECT_EQ(step.status, 1);
    // Laid out one member a line, keys sorted: the mode comes last.
    for (const char* line :
         {"--- entry 2  ", "  publish  alice  spring list\n+++ entry 3  ", "@@ -6,10 +6,11 @@\n",
          "-          \"link\": \"market://details?id=a\"\n"
          "+          \"link\": \"market://details?id=b\"\n",
          "-  }\n+  },\n+  \"crossPromoMode\": true\n }\n"}) {
        EXPECT_NE(step.output.find(line), std::string::npos) << line << "\n" << step.output;
    }
    // The word live stands for the published document, which at this point equals entry 3.
    step = run({"diff", www, kKey, "3", "live"});
    EXPECT_EQ(step.status, 0);
    EXPECT_EQ(step.output, "");
    // An entry that does not exist must not end with 1, which would read as a difference.
    EXPECT_EQ(run({"diff", www, kKey, "2", "9"}).status, 2);

    // Back one step at a time: to what was live before b, then before that.
    step = run({"--who", "dave", "--what", "b broke the banner", "rollback", www, kKey});
    // Entry 3 is live, so the default target is entry 2, and its document becomes entry 4.
    ASSERT_EQ(step.status, 0) << step.output;
    EXPECT_EQ(live(), a);
    // Entry 4 stands for entry 2, so the next step back leads to entry 1 and not to entry 3. If
    // the numbers alone counted, a second rollback would bring back the document just withdrawn.
    ASSERT_EQ(run({"rollback", www, kKey, "--who", "carol"}).status, 0);
    EXPECT_EQ(live(), byHand);
    // Entry 5 stands for entry 1, before which there is nothing, so this rollback fails and adds
    // no entry.
    step = run({"rollback", www, kKey});
    EXPECT_EQ(step.status, 1);
    EXPECT_NE(step.output.find("no earlier entry"), std::string::npos) << step.output;
    // Straight to a named entry; naming the live one changes nothing.
    ASSERT_EQ(run({"rollback", www, kKey, "3", "--who", "bob"}).status, 0);
    EXPECT_EQ(live(), b);
    // Entry 6 is the copy of entry 3 made by the rollback just before. Naming it succeeds without
    // recording anything.
    step = run({"rollback", www, kKey, "6", "--who", "bob"});
    EXPECT_EQ(step.status, 0);
    EXPECT_NE(step.output.find("entry 6 is live already"), std::string::npos) << step.output;
    // An unknown entry is a failure of the rollback, with status 1, and the live document stays as
    // it was.
    EXPECT_EQ(run({"rollback", www, kKey, "42"}).status, 1);
    EXPECT_EQ(live(), b);

    // Six entries remain after all these calls: neither the failed rollbacks nor the one to the
    // live entry left a trace.
    EXPECT_EQ(listed(),
              (std::vector<std::string>{" 1 found  -  live document the history did not hold",
                                        " 2 publish  alice  spring list", " 3 publish  bob  -",
                                        " 4 rollback to 2  dave  b broke the banner",
                                        " 5 rollback to 1  carol  -", "*6 rollback to 3  bob  -"}));
    EXPECT_EQ(readWhole(historyFile("000001.json")), byHand);
    // A rollback entry holds the full document and not a reference to entry 2.
    EXPECT_EQ(readWhole(historyFile("000004.json")), a);
    // Nothing but the live document in the served folder: no temporary left behind.
    std::vector<std::string> served;
    for (const auto& file : std::filesystem::directory_iterator(dir.file("www/games"))) {
        served.push_back(file.path().filename().string());
    }
    // Comparing the complete list of names catches a leftover under any name.
    EXPECT_EQ(served, std::vector<std::string>{kKey + ".json"});
}

// --strict turns warnings into a refusal; the site's root is never made up; --help is an answer,
// not a mistake.
TEST_F(ConfigToolTest, StrictRefusesWarningsAMissingRootIsRefusedAndHelpIsAnAnswer) {
    // A mode given as text is only ignored with a warning, which makes this document usable but
    // not free of warnings.
    ASSERT_TRUE(dir.write("warned.json", documentWith(R"("crossPromoMode":"yes",)")));
    const std::string warned = dir.file("warned.json");
    EXPECT_EQ(run({"check", warned}).status, 0);
    ProcessRun strict = run({"check", "--strict", warned});
    EXPECT_EQ(strict.status, 1);
    // The message gives the number of warnings, one here, so the reason for the refusal is
    // visible.
    EXPECT_NE(strict.output.find("document refused: --strict and 1 warning\n"), std::string::npos)
        << strict.output;
    EXPECT_EQ(run({"--strict", "publish", warned, dir.file("www"), kKey}).status, 1);
    // The refusal has to come before anything is written: neither a live file nor a history folder
    // may exist.
    EXPECT_FALSE(std::filesystem::exists(dir.file("www/games/" + kKey + ".json")));
    EXPECT_FALSE(std::filesystem::exists(dir.file("www/history/" + kKey)));
    // The same document goes through without the option, which shows that nothing but --strict
    // stopped it.
    EXPECT_EQ(run({"publish", warned, dir.file("www"), kKey}).status, 0);

    // Each command that works on a site root is tried. The parent folder is missing too, and the
    // published document is the good sample, so the root is the only reason left to refuse.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"publish", kSample, dir.file("nowhere/www"), kKey},
          {"list", dir.file("nowhere/www"), kKey},
          {"rollback", dir.file("nowhere/www"), kKey}}) {
        SCOPED_TRACE(args[0]);
        const ProcessRun refused = run(args);
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.output.find("is no folder"), std::string::npos) << refused.output;
    }
    // Checked at the topmost missing folder, so creating even a part of the path would fail the
    // test.
    EXPECT_FALSE(std::filesystem::exists(dir.file("nowhere")));
    EXPECT_EQ(run({"list", dir.file("www"), "../../etc"}).status, 2);

    // Standard output only, exit 0; a wrong call says the same on standard error, exit 2.
    const ProcessRun help =
        runProcess("/bin/sh", {"-c", "'" + kTool + "' --help 2>/dev/null"}, dir);
    // The shell throws standard error away, so the text examined here came through standard
    // output.
    EXPECT_EQ(help.status, 0);
    // Position 0 means that the output begins with the usage text, with nothing printed ahead of
    // it.
    EXPECT_EQ(help.output.find("usage: velora-config [--strict] check FILE\n"), 0u) << help.output;
    EXPECT_NE(help.output.find("rollback ROOT KEY [ID]"), std::string::npos);
    const ProcessRun wrong =
        runProcess("/bin/sh", {"-c", "'" + kTool + "' frobnicate >/dev/null"}, dir);
    // Here standard output is thrown away instead, so finding the usage text proves that it went
    // to standard error.
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.output.find("usage: "), 0u) << wrong.output;
}

// A promoted game's link must lead to a store: market://, or https:// to a store host exactly.
TEST_F(ConfigToolTest, RefusesLinksThatLeadToNoStore) {
    const std::string store = VeloraSettings::kStoreHosts[0];
    struct Case {
        std::string link;
        bool accepted;
    };
    // The refused links include the store host as a path, as the front or the end of a longer host
    // name, as a user part and with a port. Accepting them would take no more than a loose
    // comparison, so the host must match as a whole.
    const Case cases[] = {
        {"market://details?id=com.kiwoapps.zoo", true},
        {"https://" + store + "/store/apps/details?id=com.kiwoapps.zoo", true},
        {"https://" + store, true},
        {"market://", false},
        {"http://" + store + "/store/apps/details?id=x", false},
        {"https://evil.example/" + store, false},
        {"https://" + store + ".evil.example/", false},
        {"https://" + store + "@evil.example/", false},
        {"https://" + store + ":8443/", false},
        {"https://x" + store + "/", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x y", false},
        {"intent://details#Intent;scheme=market;end", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The link is the only thing that varies; the rest of the document is usable, so the exit
        // status depends on the link alone.
        ASSERT_TRUE(dir.write("doc.json", documentWith("", c.link)));
        const ProcessRun checked = run({"check", dir.file("doc.json")});
        EXPECT_EQ(checked.status, c.accepted ? 0 : 1) << checked.output;
        const std::string refusal = "error: promoted game \"Ok\": the link \"" + c.link +
                                    "\" is no store address (market://, or https:// to " + store;
        // Compares two truths: the refusal must be absent for an accepted link and present for
        // every other. A link refused for a different reason would therefore fail too.
        EXPECT_EQ(checked.output.find(refusal) == std::string::npos, c.accepted) << checked.output;
    }
}

// "promoteNothing": true with an empty list stops the promotion on purpose; an empty list without
// it is still the accident the game keeps its cache for. The interstitial interval is a whole
// number of seconds.
TEST_F(ConfigToolTest, KnowsPromoteNothingAndTheInterstitialInterval) {
    // The two parts are kept apart so that a case can leave one out; a document with
    // promoteNothing but no crossPromo object is still refused.
    const std::string empty = R"("crossPromo":{"crossPromoDetails":[]})";
    const std::string ads = R"("adPlacementPriorities":[])";
    struct Case {
        std::string document;
        int status;
        std::vector<std::string> lines;
    };
    // Only the boolean true permits an empty list. The text "true" is ignored with a warning,
    // after which the empty list is an error as usual, and true together with listed games is a
    // contradiction and refused. An interval of 0 is a value of its own, reported differently from
    // one that is not set.
    const Case cases[] = {
        {"{\"promoteNothing\":true," + ads + "," + empty + "}",
         0,
         {"promoteNothing: true\n", "promoted games, in the order shown (0):\n",
          "document usable"}},
        {"{" + ads + "," + empty + "}", 1, {"error: crossPromo.crossPromoDetails: empty"}},
        {"{\"promoteNothing\":false," + ads + "," + empty + "}",
         1,
         {"error: crossPromo.crossPromoDetails: empty"}},
        {"{\"promoteNothing\":\"true\"," + ads + "," + empty + "}",
         1,
         {"warning: promoteNothing: not a boolean, ignored",
          "error: crossPromo.crossPromoDetails: empty"}},
        {"{\"promoteNothing\":true," + ads + "}",
         1,
         {"error: crossPromo: missing or not an object"}},
        {documentWith(R"("promoteNothing":true,)"),
         1,
         {"error: promoteNothing: true, but crossPromo.crossPromoDetails lists games"}},
        {documentWith(R"("minInterstitialSeconds":60,)"), 0, {"minInterstitialSeconds: 60\n"}},
        {documentWith(R"("minInterstitialSeconds":0,)"), 0, {"minInterstitialSeconds: 0\n"}},
        {documentWith(""), 0, {"minInterstitialSeconds: not set\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        ASSERT_TRUE(dir.write("doc.json", c.document));
        const ProcessRun checked = run({"check", dir.file("doc.json")});
        EXPECT_EQ(checked.status, c.status) << checked.output;
        for (const std::string& line : c.lines) {
            EXPECT_NE(checked.output.find(line), std::string::npos) << line << "\n"
                                                                    << checked.output;
        }
    }
    // A negative number, a text, a fraction, a number past the range and null. The value
    // 4294967296 is 2 to the power 32, which would become 0 if cut to 32 bits, so the range has to
    // be checked before any narrowing. Null is not taken as "not set".
    for (const char* seconds : {"-1", "\"60\"", "1.5", "4294967296", "null"}) {
        SCOPED_TRACE(seconds);
        ASSERT_TRUE(dir.write(
            "doc.json", documentWith(std::string("\"minInterstitialSeconds\":") + seconds + ",")));
        const ProcessRun checked = run({"check", dir.file("doc.json")});
        // A bad interval refuses the document, unlike a bad crossPromoMode, which is merely
        // ignored with a warning.
        EXPECT_EQ(checked.status, 1);
        EXPECT_NE(checked.output.find("error: minInterstitialSeconds: not a whole number of "
                                      "seconds from 0 to 2147483647"),
                  std::string::npos)
            << checked.output;
    }
}

}  // namespace
