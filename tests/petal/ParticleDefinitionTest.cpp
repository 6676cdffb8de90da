/*
 * Checks how a particle definition is read from a property list: which key fills which field, what
 * remains when keys are missing or of the wrong type, and how an excessive particle count is cut
 * down. Each test wraps a few keys in a minimal list, parses it, and looks at the resulting plain
 * values; no emitter is involved.
 */
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"

#include "petal/ParticleDefinition.h"
#include "petal/PropertyList.h"

namespace {

// The body must hold complete key and value pairs, since it is pasted unescaped between the dict
// tags. A parse failure is recorded but does not stop the function: ASSERT cannot be used in one
// that returns a value.
petal::ParticleDefinition fromXml(const std::string& body) {
    petal::PropertyList list;
    EXPECT_TRUE(list.loadFromString("<plist><dict>" + body + "</dict></plist>"));
    return petal::ParticleDefinition::fromPropertyList(list);
}

TEST(ParticleDefinition, ReadsTheListsKeys) {
    auto d = fromXml(R"(
        <key>maxParticles</key><integer>300</integer>
        <key>duration</key><real>0.5</real>
        <key>emitterType</key><integer>1</integer>
        <key>particleLifespan</key><real>1.5</real>
        <key>particleLifespanVariance</key><real>0.25</real>
        <key>gravityx</key><real>3</real><key>gravityy</key><real>-40</real>
        <key>sourcePositionVariancex</key><real>7</real>
        <key>startColorGreen</key><real>0.25</real>
        <key>finishColorVarianceAlpha</key><real>0.5</real>
        <key>finishParticleSize</key><real>4</real>
        <key>radialAccelVariance</key><real>9</real>
        <key>maxRadius</key><real>120</real><key>minRadius</key><real>10</real>
        <key>rotatePerSecond</key><real>45</real>
        <key>blendFuncSource</key><integer>770</integer>
        <key>blendFuncDestination</key><integer>1</integer>
        <key>textureFileName</key><string>spark.png</string>)");
    EXPECT_EQ(d.maxParticles, 300);
    EXPECT_FLOAT_EQ(d.duration, 0.5f);
    EXPECT_EQ(d.emitterMode, petal::EmitterMode::Radius);
    // Derived, not read: 300 particles over a lifespan of 1.5 seconds make 200 a second.
    EXPECT_FLOAT_EQ(d.emissionRate(), 200.f);
    EXPECT_FLOAT_EQ(d.lifespanVariance, 0.25f);
    // Two separate keys, one for each axis, end up in a single point.
    EXPECT_EQ(d.gravity, petal::Point(3, -40));
    EXPECT_FLOAT_EQ(d.sourcePositionVariance.x, 7);
    EXPECT_FLOAT_EQ(d.startColor.g, 0.25f);
    EXPECT_FLOAT_EQ(d.startColor.r, 1);  // missing component keeps its default
    EXPECT_FLOAT_EQ(d.finishColorVariance.a, 0.5f);
    EXPECT_FLOAT_EQ(d.finishSize, 4);
    EXPECT_FLOAT_EQ(d.radialAccelerationVariance, 9);
    EXPECT_FLOAT_EQ(d.maxRadius, 120);
    EXPECT_FLOAT_EQ(d.minRadius, 10);
    EXPECT_FLOAT_EQ(d.rotatePerSecond, 45);
    // The two blend numbers are judged as a pair, here 770 with 1.
    EXPECT_EQ(d.blendFunc(), petal::BlendFunc::additive());
    EXPECT_EQ(d.textureFileName, "spark.png");
}

TEST(ParticleDefinition, MissingOrUnusableKeysKeepDefaults) {
    auto d = fromXml(R"(<key>maxParticles</key><integer>-5</integer>
                        <key>speed</key><string>fast</string>)");
    // A negative count becomes 0 and not a default of its own.
    EXPECT_EQ(d.maxParticles, 0);
    // Text where a number belongs counts as a missing key.
    EXPECT_EQ(d.speed, 0);
    // Without a duration the system is endless.
    EXPECT_EQ(d.duration, petal::ParticleDefinition::kDurationInfinity);
    EXPECT_EQ(d.emitterMode, petal::EmitterMode::Gravity);
    EXPECT_EQ(d.finishSize, petal::ParticleDefinition::kSizeSameAsStart);
    EXPECT_FLOAT_EQ(d.startColor.a, 1);
    EXPECT_FLOAT_EQ(d.finishColor.a, 1);
    EXPECT_EQ(d.blendFunc(), petal::BlendFunc::normal());
    // Exactly 0: dividing 0 by 0 would give NaN, which equals nothing and would fail here.
    EXPECT_EQ(d.emissionRate(), 0.f);
    EXPECT_TRUE(d.textureFileName.empty());
}

// 2 000 000 000 particles aborted on allocation: the count a list asks for is clamped, logged.
TEST(ParticleDefinition, MaxParticlesIsClampedToTheLimit) {
    const int limit = petal::ParticleDefinition::kMaxParticles;
    // The values are text because they go straight into the list. For a limit of 10000, the
    // neighbours 10000 and 10001 show that reaching it is allowed and passing it by one is not.
    const struct {
        const char* value;
        int expected;
    } cases[] = {
        {"80", 80}, {"10000", limit}, {"10001", limit}, {"20000000", limit}, {"2000000000", limit}};
    for (const auto& c : cases) {
        // Must exist before the list is read, as the message is logged during the reading.
        LogCapture logs;
        auto d = fromXml(std::string("<key>maxParticles</key><integer>") + c.value + "</integer>");
        EXPECT_EQ(d.maxParticles, c.expected) << c.value;
        // One message is due exactly when clamping changed the value: 80 stays 80 and is silent,
        // while 20000000 is cut and logged once. The largest value still fits an int, so stoi does
        // not throw.
        EXPECT_EQ(logs.count("maxParticles"), c.expected == std::stoi(c.value) ? 0 : 1) << c.value;
    }
}

}  // namespace
