/*
 * Feeds property lists to the parser from strings and files and checks three things: values come
 * back with the right type, bad entries cost only themselves, and a document that is broken as a
 * whole leaves nothing behind. Getters take a fallback, which stands in for a missing key as well
 * as for a value that does not convert. One list object may be loaded repeatedly, and each load
 * replaces the result of the one before.
 */
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "TempDirectory.h"
#include "petal/PropertyList.h"

namespace {

// Broken entries stand among good ones, so that each kind is followed by something that must still
// be read. The spaces around 42 are deliberate: a number held in a string is accepted with them.
const char* kEmitter = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>maxParticles</key><integer>120</integer>
    <key>angle</key><real>-90.5</real>
    <key>speed</key><string> 42 </string>
    <key>textureFileName</key><string>spark.png</string>
    <key>orphan</key>
    <key>lonely</key><mystery>7</mystery>
    <key>enabled</key><true/>
    <key>colors</key><array><real>0.5</real><dict><key>a</key><integer>1</integer></dict></array>
    <key>badNumber</key><real>lots</real>
    <key>after</key><integer>3</integer>
</dict>
</plist>)";

TEST(PropertyList, ReadsTypedValuesAndSkipsBrokenEntries) {
    petal::PropertyList list;
    ASSERT_TRUE(list.loadFromString(kEmitter)) << list.getError();
    EXPECT_EQ(list.intForKey("maxParticles", 0), 120);
    EXPECT_FLOAT_EQ(list.floatForKey("angle", 0), -90.5f);
    EXPECT_FLOAT_EQ(list.floatForKey("speed", 0), 42.f);  // number written as a string
    EXPECT_EQ(list.stringForKey("textureFileName", ""), "spark.png");
    EXPECT_TRUE(list.boolForKey("enabled", false));
    EXPECT_EQ(list.intForKey("after", 0), 3);  // parsing went on past the broken entries

    // A key without a value, an unknown element and an unparsable number are absent.
    EXPECT_FALSE(list.hasKey("orphan"));
    EXPECT_FALSE(list.hasKey("lonely"));
    EXPECT_FALSE(list.hasKey("badNumber"));
    // The fallback of -7 comes back, not a 0 made from the text "lots".
    EXPECT_EQ(list.intForKey("badNumber", -7), -7);

    const petal::PropertyList::Value* colors = list.valueForKey("colors");
    ASSERT_NE(colors, nullptr);
    ASSERT_EQ(colors->type, petal::PropertyList::Type::Array);
    ASSERT_EQ(colors->items.size(), 2u);
    // Array items may be dictionaries, which are searched with find. It returns null when the key
    // is absent, so this check guards the dereference that follows.
    ASSERT_NE(colors->items[1].find("a"), nullptr);
    EXPECT_EQ(colors->items[1].find("a")->number, 1);
}

TEST(PropertyList, FallbacksForMissingKeysAndWrongTypes) {
    petal::PropertyList list;
    // A bare dict is accepted as the top level, without a plist element around it.
    ASSERT_TRUE(list.loadFromString("<dict><key>name</key><string>x</string></dict>"));
    EXPECT_EQ(list.intForKey("missing", 5), 5);
    EXPECT_FLOAT_EQ(list.floatForKey("name", 2.5f), 2.5f);  // a non-numeric string
    EXPECT_EQ(list.stringForKey("missing", "dflt"), "dflt");
    EXPECT_TRUE(list.boolForKey("missing", true));
}

TEST(PropertyList, RejectsMalformedDocuments) {
    const char* cases[] = {
        "",
        "not xml at all",
        "<plist><dict><key>a</key><integer>1</integer></plist>",  // unclosed dict
        "<plist><array><integer>1</integer></array></plist>",     // top level is not a dict
        "<plist></plist>",
    };
    for (const char* text : cases) {
        // A fresh list for each text keeps an error or a loaded state from one case out of the
        // next.
        petal::PropertyList list;
        EXPECT_FALSE(list.loadFromString(text)) << text;
        EXPECT_FALSE(list.isLoaded());
        EXPECT_FALSE(list.getError().empty());
        // In the unclosed case the value 1 for "a" stands before the error, so getting 9 shows
        // that a failed load keeps no partial values.
        EXPECT_EQ(list.intForKey("a", 9), 9);
    }
}

// Puts empty arrays one inside the other under "deep", then a plain entry beside them. For two
// levels the value is <array><array></array></array>. Reading "after" proves that the parser came
// back out to the top dictionary.
std::string nestedArrays(int levels) {
    std::string xml = "<plist><dict><key>deep</key>";
    for (int i = 0; i < levels; ++i) {
        xml += "<array>";
    }
    for (int i = 0; i < levels; ++i) {
        xml += "</array>";
    }
    return xml + "<key>after</key><integer>1</integer></dict></plist>";
}

// Nesting is read one call a level: 50 000 nested arrays overflowed the stack. The deepest
// accepted list is still read whole; one level more refuses the file.
TEST(PropertyList, RefusesNestingDeeperThanTheLimit) {
    petal::PropertyList list;
    // The top dictionary uses up one level itself: with a limit of 64, 63 arrays still fit and the
    // 64th is refused.
    const int deepestArrays = petal::PropertyList::kMaxDepth - 1;  // inside the top dictionary
    ASSERT_TRUE(list.loadFromString(nestedArrays(deepestArrays))) << list.getError();
    EXPECT_EQ(list.intForKey("after", 0), 1);

    // The same list has just been loaded successfully, so the missing "after" also shows that a
    // refused document clears the earlier contents.
    for (int levels : {deepestArrays + 1, 50000}) {
        EXPECT_FALSE(list.loadFromString(nestedArrays(levels))) << levels;
        EXPECT_FALSE(list.isLoaded());
        EXPECT_FALSE(list.hasKey("after"));
        EXPECT_NE(list.getError().find("nested deeper than"), std::string::npos);
    }
}

TEST(PropertyList, FileErrorsAreLoggedWithThePath) {
    TempDirectory dir;
    ASSERT_TRUE(dir.write("broken.plist", "<plist><dict><key>a</key>"));
    LogCapture logs;
    petal::PropertyList list;
    EXPECT_FALSE(list.loadFromFile(dir.file("broken.plist")));
    EXPECT_FALSE(list.loadFromFile(dir.file("absent.plist")));
    // The malformed file must be logged exactly once, while for the absent one only a mention of
    // its path is required.
    EXPECT_EQ(logs.count("broken.plist: malformed XML"), 1);
    EXPECT_GE(logs.count("absent.plist"), 1);
    ASSERT_TRUE(dir.write("deep.plist", nestedArrays(1000)));
    EXPECT_FALSE(list.loadFromFile(dir.file("deep.plist")));
    EXPECT_EQ(logs.count("deep.plist: values nested deeper than 64 levels"), 1);

    // Three failed loads leave the list usable: a good file read into the same object loads
    // normally.
    ASSERT_TRUE(dir.write("good.plist", kEmitter));
    EXPECT_TRUE(list.loadFromFile(dir.file("good.plist")));
    EXPECT_EQ(list.intForKey("maxParticles", 0), 120);
}

}  // namespace
