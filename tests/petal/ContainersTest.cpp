/*
 * Checks the reference counting and edge-case behaviour of the array, dictionary and string
 * classes. Objects from create() are held by the autorelease pool as well, so tests that compare
 * counts take a RefPtr and drain the pool first; from then on each count is the handle plus the
 * containers' entries.
 */
#include <gtest/gtest.h>

#include "petal/Array.h"
#include "petal/AutoreleasePool.h"
#include "petal/Dictionary.h"
#include "petal/RefPtr.h"
#include "petal/String.h"

using petal::Array;
using petal::AutoreleasePool;
using petal::Dictionary;
using petal::RefPtr;
using petal::String;

namespace {

class Containers : public ::testing::Test {
protected:
    // Frees what the test created without keeping a handle, so it does not live on into the next
    // test.
    void TearDown() override { AutoreleasePool::shared().drain(); }
};

TEST_F(Containers, ArrayHoldsOneReferencePerEntry) {
    RefPtr<String> item(String::create("a"));
    RefPtr<Array> array(Array::create());
    // Removes the pool's references, leaving only the handles; the exact counts below depend on
    // it.
    AutoreleasePool::shared().drain();
    ASSERT_EQ(item->referenceCount(), 1u);

    array->addObject(item);
    array->addObject(item);
    // The handle plus two entries: the same object may be stored twice, and each entry counts.
    EXPECT_EQ(item->referenceCount(), 3u);
    array->removeObject(item);  // only the first
    EXPECT_EQ(array->count(), 1u);
    EXPECT_EQ(item->referenceCount(), 2u);
    array.reset();
    EXPECT_EQ(item->referenceCount(), 1u);
}

TEST_F(Containers, ArrayIndicesOutOfRangeAreHarmless) {
    // The null pointer ends the argument list and is not stored.
    Array* array = Array::create(String::create("a"), String::create("b"), nullptr);
    EXPECT_EQ(array->objectAtIndex(5), nullptr);
    array->removeObjectAtIndex(5);
    // One valid index is not enough: with 9 out of range, entry 0 stays where it is.
    array->exchangeObjectAtIndex(0, 9);
    array->insertObject(String::create("x"), 9);
    array->addObject(nullptr);
    // Neither the insertion past the end nor the null object was stored, and nothing was removed.
    EXPECT_EQ(array->count(), 2u);
    array->exchangeObjectAtIndex(0, 1);
    EXPECT_STREQ(static_cast<String*>(array->objectAtIndex(0))->getCString(), "b");
    EXPECT_EQ(array->indexOfObject(nullptr), Array::npos);
    EXPECT_EQ(Array::create()->lastObject(), nullptr);
}

TEST_F(Containers, DictionaryReplacesAndReleasesOldValues) {
    RefPtr<String> first(String::create("1"));
    RefPtr<String> second(String::create("2"));
    AutoreleasePool::shared().drain();
    {
        RefPtr<Dictionary> dictionary(Dictionary::create());
        // The handle now holds the only reference, so the closing brace really destroys the
        // dictionary.
        AutoreleasePool::shared().drain();
        dictionary->setObject(first, "k");
        dictionary->setObject(second, "k");
        // Back to the handle alone: replacing the value under a key releases the old one.
        EXPECT_EQ(first->referenceCount(), 1u);
        EXPECT_EQ(dictionary->objectForKey("k"), second.get());
        EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);
        dictionary->setObject(first, "a");
        // "a" comes before "k" although it was set later.
        EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"a", "k"}));
        // Setting null removes the entry and does not store an empty one.
        dictionary->setObject(nullptr, "a");
        EXPECT_EQ(dictionary->count(), 1u);
    }
    EXPECT_EQ(first->referenceCount(), 1u);
    EXPECT_EQ(second->referenceCount(), 1u);
}

TEST_F(Containers, StringNumberAndTruthReadings) {
    // Numbers are read from the start of the text and the rest is ignored: "-3.5x" gives -3.5, cut
    // to -3 as an integer. Truth is a separate rule: empty, "0", "false" and "NO" are false, while
    // "abc" is true although its number is 0.
    struct Case {
        const char* text;
        int integer;
        float real;
        bool truth;
    } cases[] = {{"42", 42, 42, true}, {"-3.5x", -3, -3.5f, true}, {"", 0, 0, false},
                 {"0", 0, 0, false},   {"false", 0, 0, false},     {"NO", 0, 0, false},
                 {"true", 0, 0, true}, {"abc", 0, 0, true}};
    for (const Case& c : cases) {
        String* s = String::create(c.text);
        EXPECT_EQ(s->intValue(), c.integer) << c.text;
        EXPECT_FLOAT_EQ(s->floatValue(), c.real) << c.text;
        EXPECT_EQ(s->boolValue(), c.truth) << c.text;
    }
    EXPECT_STREQ(String::createWithFormat("%d-%s", 7, "x")->getCString(), "7-x");
}

}  // namespace
