/*
 * Drives the cross-promotion client through its public calls and judges it by return values, by
 * the list it keeps and by the text it logs. The sort tests build a list by hand and sort it
 * directly, while the document tests feed JSON text to parseResponseFromFile, with icon downloads
 * switched off, and then read the list back. LogCapture supplies much of the evidence, so
 * rewording a log line in the client makes these tests fail. The fixture gives each test its own
 * writable folder and drains the shared autorelease pool after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CrossPromo.h"
#include "IconStore.h"
#include "KiwoHTTPServiceX.h"
#include "LogCapture.h"
#include "PrioritySort.h"
#include "TempDirectory.h"
#include "VeloraSettings.h"
#include "petal/Array.h"
#include "petal/AutoreleasePool.h"
#include "petal/FileUtils.h"

namespace {

class KiwoHTTPServiceXTest : public ::testing::Test {
protected:
    // The shared FileUtils keeps this path until the next SetUp replaces it, so what one test
    // stores is not found by the next.
    void SetUp() override { petal::FileUtils::sharedFileUtils()->setWritablePath(data.path()); }
    // The tests never release what create() hands them; draining the pool after each body keeps
    // objects from piling up across tests.
    void TearDown() override { petal::AutoreleasePool::shared().drain(); }
    TempDirectory data;
};

// A stable bubble sort: n passes of n − 1 comparisons, each logged, equal priorities in their
// document order.
TEST_F(KiwoHTTPServiceXTest, SortKeepsEqualPrioritiesInOrderAndLogsEachStep) {
    petal::Array* list = petal::Array::create();
    const std::vector<std::pair<std::string, int>> games = {{"a", 3}, {"b", 1}, {"c", 3}, {"d", 2}};
    for (const auto& game : games) {
        // Only the priority and the name matter here: the name is the label by which the order is
        // read back.
        list->addObject(CrossPromo::create(game.second, game.first, "", "", "", "", ""));
    }
    LogCapture log;
    // The list is sorted in place and the same pointer comes back, so callers need not swap their
    // list for another.
    EXPECT_EQ(KiwoHTTPServiceX::sortPriorities(list), list);
    std::string order;
    for (petal::Ref* object : *list) {
        order += static_cast<CrossPromo*>(object)->name();
    }
    // b has 1, d has 2, and a and c share 3, so a stays ahead of c.
    EXPECT_EQ(order, "bdac");
    // Four passes of three comparisons give 12; the passes do not shrink and do not stop early
    // once the list is in order.
    EXPECT_EQ(log.count("Sorted Array y=="), 12);
    EXPECT_EQ(log.count("Sorted Array obj=="), 12);
    // The swaps are a with b, c with d, then a with d in the second pass. The equal pair a and c
    // is left alone.
    EXPECT_EQ(log.count("Sorted Array Count 4"), 3);  // one line per swap
    EXPECT_EQ(log.count("Sorted Array Count End 4"), 1);
    const std::vector<std::string> tail(log.lines().end() - 4, log.lines().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"priority List 1", "priority List 2",
                                              "priority List 3", "priority List 3"}));
}

// Past the longest list a document may hold the sort takes n log n steps and logs none of
// them, with the same stable order; both kinds of list end with their count and priorities.
TEST_F(KiwoHTTPServiceXTest, ListsLongerThanADocumentHoldsSortStablyWithoutTracingEachStep) {
    // The two lengths on either side of the limit pin where tracing stops; 3000 shows the long
    // path on a list far past it.
    for (std::size_t count :
         {PrioritySort::kTracedLength, PrioritySort::kTracedLength + 1, std::size_t{3000}}) {
        SCOPED_TRACE(count);
        petal::Array* list = petal::Array::create();
        std::vector<std::pair<int, std::string>> expected;
        for (std::size_t i = 0; i < count; ++i) {
            // Priorities run downwards through 4 to 0 over and over, so the list starts out of
            // order and is full of ties. With 3000 entries the first four get 0, 4, 3 and 2.
            const int priority = static_cast<int>((count - i) % 5);
            // The name is the starting index, which makes two entries of equal priority
            // distinguishable after the sort.
            expected.emplace_back(priority, std::to_string(i));
            list->addObject(
                CrossPromo::create(priority, expected.back().second, "", "", "", "", ""));
        }
        // The comparison looks at the priority alone; comparing whole pairs would order ties by
        // name, as text, and lose the document order.
        std::stable_sort(expected.begin(), expected.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        LogCapture log;
        KiwoHTTPServiceX::sortPriorities(list);
        ASSERT_EQ(list->count(), count);
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(static_cast<CrossPromo*>(list->objectAtIndex(i))->name(), expected[i].second);
        }
        const bool traced = count <= PrioritySort::kTracedLength;
        EXPECT_EQ(log.count("Sorted Array y=="),
                  traced ? static_cast<int>(count * (count - 1)) : 0);
        // The closing count and the priority lines are logged on both paths, so only the per-step
        // lines depend on the length.
        EXPECT_EQ(log.count("Sorted Array Count End " + std::to_string(count)), 1);
        EXPECT_EQ(log.count("priority List "), static_cast<int>(count));
    }
}

// A plain name has 1 to 64 characters, does not start with a dot and holds no double dot, space,
// slash, backslash or byte outside ASCII. The lengths 64 and 65 mark the upper edge.
TEST_F(KiwoHTTPServiceXTest, OnlyPlainNamesBecomeIconFiles) {
    struct Case {
        std::string name;
        bool plain;
    };
    const Case cases[] = {
        {"Puzzle", true},
        {"Pip-s_Spa.v2", true},
        {std::string(64, 'a'), true},
        {std::string(65, 'a'), false},
        {"", false},
        {"../../x", false},
        {"a/b", false},
        {".hidden", false},
        {"a..b", false},
        {"tea party", false},
        {"caf\xc3\xa9", false},
        {"a\\b", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(KiwoHTTPServiceX::isPlainIconName(c.name), c.plain);
        // A plain name is its own file name; every other but the empty one gets an encoded one.
        const std::string file = IconStore::fileNameFor(c.name);
        // The empty name is the one case without a path; a name that is not plain still gets one,
        // built from its encoded form.
        EXPECT_EQ(KiwoHTTPServiceX::localImagePathFor(c.name).empty(), c.name.empty());
        if (c.plain) {
            EXPECT_EQ(file, c.name + ".png");
        } else if (!c.name.empty()) {
            // The 4 is the length of ".png", which the limit on the stem leaves out.
            EXPECT_LE(file.size(), IconStore::kMaxStemLength + 4);
            EXPECT_NE(file[0], '.');
            EXPECT_EQ(file.find(".."), std::string::npos);
            // The explicit length 3 keeps the zero byte in the searched set; without it the string
            // would end before that byte.
            EXPECT_EQ(file.find_first_of(std::string("/\\\0", 3)), std::string::npos);
        }
    }
}

// Only store addresses count as links to open: market://, or https:// to a store host of the
// build; any other link is logged once when the document is read.
TEST_F(KiwoHTTPServiceXTest, OnlyStoreAddressesAreLinksToOpen) {
    const std::string store = VeloraSettings::kStoreHosts[0];
    // Several refused links contain the store host in full, but in the query, as the front of a
    // longer host, or next to a user or port part. A search for the host's text would accept them.
    const struct {
        std::string link;
        bool store;
    } cases[] = {
        {"market://details?id=com.kiwoapps.zoo", true},
        {"market://", false},
        {"https://" + store + "/store/apps/details?id=com.kiwoapps.zoo", true},
        {"https://" + store, true},
        {"http://" + store + "/store/apps/details?id=x", false},
        {"https://" + store + ".evil.example/details", false},
        {"https://evil.example/?" + store, false},
        {"https://user@" + store + "/details", false},
        {"https://" + store + ":8443/details", false},
        {"https://" + store + "/a b", false},
        {"javascript:alert(1)", false},
        {"intent://details#Intent;end", false},
        {"file:///sdcard/x", false},
    };
    // One document collects all the cases, each as a game named G, so a single parse must log as
    // many refusals as the loop counted.
    std::string details;
    int refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        EXPECT_EQ(KiwoHTTPServiceX::isStoreLink(c.link), c.store);
        refused += c.store ? 0 : 1;
        details += std::string(details.empty() ? "" : ",") +
                   R"({"priority":1,"gameImpl":{"gameImplementationName":"G","link":")" + c.link +
                   R"("}})";
    }
    KiwoHTTPServiceX* client = KiwoHTTPServiceX::create();
    client->setDownloadsIcons(false);
    LogCapture log;
    client->parseResponseFromFile(
        R"({"adPlacementPriorities":[],"crossPromo":{"crossPromoDetails":[)" + details + "]}}",
        KiwoHTTPServiceX::kWholeDocument);
    // A refused link does not cost the game its place: all 13 entries stay in the list, though 10
    // of their links are refused.
    EXPECT_EQ(client->getCrossPromoList()->count(), std::size(cases));
    EXPECT_EQ(log.count("SDK::link of G is not a store address: it will not be opened"), refused);
}

// Both callbacks raise one counter, so a full parse that reaches the delegate adds 2.
struct NullDelegate : KiwoServiceDelegate {
    void onCrossPromoResponse(petal::Array*, bool) override { ++heard; }
    void onAdMediationResponse(petal::Dictionary*) override { ++heard; }
    int heard = 0;
};

// Setting no delegate keeps the one there was; without any, results are kept and nobody hears.
TEST_F(KiwoHTTPServiceXTest, NullDelegateKeepsThePreviousOne) {
    KiwoHTTPServiceX* client = KiwoHTTPServiceX::create();
    client->setDownloadsIcons(false);
    const std::string text =
        R"({"adPlacementPriorities":[],"crossPromo":{"crossPromoDetails":[{"priority":1,
            "gameImpl":{"gameImplementationName":"Ant"}}]}})";
    LogCapture log;
    client->parseResponseFromFile(text, KiwoHTTPServiceX::kWholeDocument);
    // One parse has two results to announce, and each logs its own line when there is no delegate.
    EXPECT_EQ(log.count("SDK::TEST::_kiwoDelegate is NULL"), 2);
    EXPECT_EQ(client->getCrossPromoList()->count(), 1u);

    NullDelegate delegate;
    client->setDelagate(&delegate);
    client->setDelagate(nullptr);
    // The captured log covers both calls, so a count of 1 also shows that setting a real delegate
    // logs no complaint.
    EXPECT_EQ(log.count("SDK::TEST::delegate not fine"), 1);
    EXPECT_EQ(client->getDelagate(), &delegate);
    client->parseResponseFromFile(text, KiwoHTTPServiceX::kWholeDocument);
    EXPECT_EQ(delegate.heard, 2);
}

}  // namespace
