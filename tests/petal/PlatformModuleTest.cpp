#include <gtest/gtest.h>

#include "LogCapture.h"
#include "PlatformModule.h"
#include "UnavailableHttpTransport.h"
#include "petal/AudioDevice.h"
#include "petal/Platform.h"

using namespace petal;

namespace {

// The modules are built beside libpetal and found there.
TEST(PlatformModuleTest, TheAudioHttpAndImageModulesLoadBesideLibpetal) {
    EXPECT_NE(PlatformModule::symbol("libpetal-sdl-audio.so", "petalCreateAudioDevice"), nullptr);
    EXPECT_NE(PlatformModule::symbol("libpetal-curl-http.so", "petalCreateHttpTransport"), nullptr);
    EXPECT_NE(PlatformModule::symbol("libpetal-sdl-image.so", "petalDecodeImage"), nullptr);
    EXPECT_NE(createAudioDevice(), nullptr);
}

TEST(PlatformModuleTest, AMissingModuleOrFunctionIsNullAndLoggedOnce) {
    LogCapture log;
    EXPECT_EQ(PlatformModule::symbol("libpetal-nowhere.so", "petalCreate"), nullptr);
    // The repeat still returns null but must not add a second "cannot load" line.
    EXPECT_EQ(PlatformModule::symbol("libpetal-nowhere.so", "petalCreate"), nullptr);
    EXPECT_EQ(log.count("cannot load"), 1);
    // This module does load, so the null comes from the function name and has its own message.
    EXPECT_EQ(PlatformModule::symbol("libpetal-sdl-audio.so", "petalNoSuchFunction"), nullptr);
    EXPECT_EQ(log.count("has no petalNoSuchFunction"), 1);
}

TEST(PlatformModuleTest, WithoutItsModuleHttpFailsEveryExchangeAndParsesNoUrl) {
    UnavailableHttpTransport transport("no HTTP: its module cannot be loaded");
    HttpExchangeResult got;
    int calls = 0;
    HttpExchange exchange;
    exchange.url = "http://127.0.0.1/";
    transport.start(exchange, [&](HttpExchangeResult result) {
        got = std::move(result);
        calls += 1;
    });
    // The callback has already run when start returns: nothing is waited for here, and the lambda
    // writes to locals of this test by reference.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(got.answered);
    EXPECT_EQ(got.error, "no HTTP: its module cannot be loaded");
    UrlParts parts;
    EXPECT_FALSE(transport.parseUrl("http://127.0.0.1/", parts));
}

}  // namespace
