// The interval between two interstitials: what a configuration document may set in place of the
// build's value, and how the interval counts on the director's clock.

#include "InterstitialPacing.h"

#include <gtest/gtest.h>
#include <jansson.h>

#include "LogCapture.h"
#include "petal/Director.h"

namespace {

class InterstitialPacingTest : public ::testing::Test {
protected:
    // The pacing is static state that outlives the fixture, so a build value or a recorded show
    // would otherwise reach the next test.
    void TearDown() override { InterstitialPacing::reset(); }
};

TEST_F(InterstitialPacingTest, ADocumentSetsItsOwnIntervalOrLeavesTheBuilds) {
    struct Case {
        const char* document;
        int seconds;  // what the pacing holds afterwards, the build's being 30
        bool logged;
    };
    // The limits are those of a 32-bit int: 2147483647 is taken, one more is refused and logged.
    // Zero is a valid interval; a negative number, a string or a fraction leaves the build's 30.
    const Case cases[] = {
        {R"({})", 30, false},
        {R"({"minInterstitialSeconds":60})", 60, false},
        {R"({"minInterstitialSeconds":0})", 0, false},
        {R"({"minInterstitialSeconds":2147483647})", 2147483647, false},
        {R"({"minInterstitialSeconds":2147483648})", 30, true},
        {R"({"minInterstitialSeconds":-5})", 30, true},
        {R"({"minInterstitialSeconds":"60"})", 30, true},
        {R"({"minInterstitialSeconds":1.5})", 30, true},
    };
    InterstitialPacing::setBuildSeconds(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        json_t* document = json_loads(c.document, 0, nullptr);
        ASSERT_NE(document, nullptr);
        json_t* without = json_object();
        // Drops the interval of the previous row, so that each row starts from 30, and runs before
        // the capture so its log lines are not counted.
        InterstitialPacing::configure(without);  // a document without one first
        json_decref(without);
        LogCapture log;
        InterstitialPacing::configure(document);
        json_decref(document);
        EXPECT_EQ(InterstitialPacing::minimumSeconds(), c.seconds);
        EXPECT_EQ(log.count("minInterstitialSeconds ignored"), c.logged ? 1 : 0);
    }
}

TEST_F(InterstitialPacingTest, TheIntervalCountsFromTheLastShowOnTheDirectorsClock) {
    petal::Director* director = petal::Director::sharedDirector();
    InterstitialPacing::setBuildSeconds(60);
    // With no show recorded yet the interval does not hold anything back.
    EXPECT_TRUE(InterstitialPacing::allowsAnother(director->getTotalTime()));
    InterstitialPacing::recordShown(director->getTotalTime());
    // 59.9 seconds after the show is too early; the further 0.2 makes about 60.1. Neither check
    // sits on exactly 60, where float rounding could decide.
    director->mainLoop(59.9f);
    EXPECT_FALSE(InterstitialPacing::allowsAnother(director->getTotalTime()));
    director->mainLoop(0.2f);
    EXPECT_TRUE(InterstitialPacing::allowsAnother(director->getTotalTime()));

    // An interval of 0 allows the next one at the very moment of the last show.
    InterstitialPacing::setBuildSeconds(0);
    InterstitialPacing::recordShown(director->getTotalTime());
    EXPECT_TRUE(InterstitialPacing::allowsAnother(director->getTotalTime()));
}

}  // namespace
