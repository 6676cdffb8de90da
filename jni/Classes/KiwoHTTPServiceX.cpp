/*
 * Fetches the game's configuration over HTTP, falls back to the cached document when the answer
 * cannot be used, and downloads the promoted games' icons. getGameImplementationDetails builds the
 * request; onHttpResponseGameImplementation hands the two parts of the answer to the inherited
 * parsers and saves the body only when both were read. An accepted answer then fills a queue of
 * icon downloads, whose places are given back by iconDownloadEnded. token_, key_ and revalidating_
 * are set when a request is built and read again when its answer arrives, so they describe the
 * latest request.
 */
#include "KiwoHTTPServiceX.h"

#include <jansson.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

#include "CrossPromo.h"
#include "FileOperation.h"
#include "HostBridge.h"
#include "IconStore.h"
#include "InterstitialPacing.h"
#include "JsonHolder.h"
#include "KiwoReachabilityX.h"
#include "VeloraSettings.h"
#include "petal/FileUtils.h"
#include "petal/HttpClient.h"
#include "petal/HttpRequest.h"
#include "petal/HttpResponse.h"
#include "petal/Log.h"

namespace {

const char* const kGameImplementationTag = "gameImplementationAPI";
const int kConnectTimeoutSeconds = 60;

// The host answers " " when it has no token: only a token with text in it signs in.
std::string usableToken(const std::string& token) {
    // Spaces and tabs alone become an empty string, which the callers take as not signed in; a
    // token with text comes back unchanged, with any blanks around it.
    return token.find_first_not_of(" \t") == std::string::npos ? std::string() : token;
}

// The shared client, naming the build ("Velora/0.1 (Android)") so that the service's logs can
// tell builds apart, and trusting the build's certificate authorities when it names some.
petal::HttpClient* httpClient() {
    // The settings are put on the shared client at each use, so no set-up call has to come before
    // the first request.
    petal::HttpClient* client = petal::HttpClient::getInstance();
    client->setUserAgent(std::string("Velora/") + VeloraSettings::kBuildVersion + " (" +
                         VeloraSettings::kBuildPlatform + ")");
    if (VeloraSettings::kHttpCaFile[0] != '\0') {
        client->setCaFile(VeloraSettings::kHttpCaFile);
    }
    return client;
}

bool isHttps(const std::string& url) {
    // A shorter address simply compares as different. The match is case-sensitive, so an
    // upper-case scheme counts as not https and the token stays unsent.
    return url.compare(0, 8, "https://") == 0;
}

std::string withoutTrailingSlashes(std::string url) {
    // The request paths bring their own leading slash, so every trailing one goes: "a//" becomes
    // "a".
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

// The value of the answer's header line `name` (any case), "" when there is none.
std::string headerValue(const petal::HttpResponse& response, const std::string& name) {
    for (const std::string& line : response.getResponseHeaders()) {
        // The size test has to come first: it keeps line[name.size()] and the compared range
        // inside the line. The colon test makes the whole name match, so "ETag" does not find
        // "ETagX: 1".
        if (line.size() > name.size() && line[name.size()] == ':' &&
            std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
                // tolower is undefined for negative values other than EOF, and a plain char can be
                // negative, hence the casts.
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            // For "ETag: x" the search starts at 5, just after the colon, and the value begins at
            // 6. A header with nothing but blanks after the colon gives "", the same as an absent
            // one.
            const std::size_t start = line.find_first_not_of(" \t", name.size() + 1);
            return start == std::string::npos ? "" : line.substr(start);
        }
    }
    return "";
}

// The icon file names of a list of CrossPromo records.
std::vector<std::string> iconFileNames(petal::Array* list) {
    std::vector<std::string> names;
    for (petal::Ref* entry : *list) {
        // The cast is unchecked, so the list may hold nothing but CrossPromo records.
        names.push_back(IconStore::fileNameFor(static_cast<CrossPromo*>(entry)->name()));
    }
    return names;
}

}  // namespace

KiwoHTTPServiceX* KiwoHTTPServiceX::create() {
    return petal::createAutoreleased<KiwoHTTPServiceX>();
}

bool KiwoHTTPServiceX::init() {
    devMode_ = false;
    return GameImplementationReader::init();
}

std::string KiwoHTTPServiceX::getURL() const {
    if (!serviceUrl_.empty()) {
        return serviceUrl_;
    }
    return withoutTrailingSlashes(devMode_ ? VeloraSettings::kConfigDevelopmentBaseUrl
                                           : VeloraSettings::kConfigProductionBaseUrl);
}

void KiwoHTTPServiceX::setServiceUrl(const std::string& url) {
    // The slashes are cut here, so getURL can return the stored address as it is. An address of
    // slashes alone becomes empty, which brings the build-time addresses back.
    serviceUrl_ = withoutTrailingSlashes(url);
}

void KiwoHTTPServiceX::makeGameImplementationCall(const std::string& key, const std::string& email,
                                                  const std::string& token) {
    token_ = usableToken(token);
    key_ = key;
    HostBridge::addSecret(token_);
    // Any status other than 2 reads the cache and sends nothing.
    if (KiwoReachabilityX::ReturnNetworkStatus() == 2) {
        getGameImplementationDetails(key, email, token_);
    } else {
        getGameImplementationFromFile(kWholeDocument);
    }
}

void KiwoHTTPServiceX::getGameImplementationDetails(const std::string& key,
                                                    const std::string& email,
                                                    const std::string& signInToken) {
    // Cleaned again because this method is public and can be called directly with the host's blank
    // token; a token already cleaned does not change.
    const std::string token = usableToken(signInToken);
    token_ = token;
    key_ = key;
    HostBridge::addSecret(token);
    petal::HttpRequest* request = petal::HttpRequest::create();
    request->setRequestType(petal::HttpRequest::Type::GET);
    const std::string base = getURL();
    std::string url;
    std::vector<std::string> headers;
    // With a token but no https address the request still goes out, in the signed-out form with
    // the key in the path.
    if (!token.empty() && isHttps(base)) {
        petal::log("SDK::Game Center Singned In ");
        petal::log("SDK::email address == %s", scrubbed(email).c_str());
        url = base + "/rest/game/impl";
        headers = {"Authorization:" + token, "GIK:" + key};
    } else {
        if (!token.empty()) {
            // The token travels only where nobody on the way can read it.
            petal::log("SDK::not an https address, the sign-in is not sent");
        }
        petal::log("SDK::User not signed in");
        url = base + "/rest/game/impl/" + key;
    }
    // The cache this build fetched for this key is asked about rather than fetched again.
    const std::optional<FileOperation::CacheInfo> cached = FileOperation::cacheInfo(key);
    // Cleared first, because an earlier request may have left it true. It ends true only when one
    // of the conditional headers below is added, and only then does the answer's handler accept a
    // 304.
    revalidating_ = false;
    // The ETag is preferred, and the modification date is used only when no ETag was stored. With
    // neither, the request is unconditional and asks for the whole document.
    if (cached && !cached->etag.empty()) {
        headers.push_back("If-None-Match:" + cached->etag);
        revalidating_ = true;
    } else if (cached && !cached->lastModified.empty()) {
        headers.push_back("If-Modified-Since:" + cached->lastModified);
        revalidating_ = true;
    }
    request->setHeaders(headers);
    request->setUrl(url);
    petal::log("SDK::urlString: %s", scrubbed(url).c_str());
    request->setResponseCallback(this, &KiwoHTTPServiceX::onHttpResponseGameImplementation);
    request->setTag(kGameImplementationTag);
    petal::HttpClient* client = httpClient();
    client->setTimeoutForConnect(kConnectTimeoutSeconds);
    client->send(request);
}

void KiwoHTTPServiceX::onHttpResponseGameImplementation(petal::HttpClient* client,
                                                        petal::HttpResponse* response) {
    petal::log("SDK::Http Response Game Implementation");
    // Each early return in this method reads the whole cache first, so that both parts are still
    // delivered when the answer is unusable.
    if (response == nullptr) {
        getGameImplementationFromFile(kWholeDocument);
        return;
    }
    // A 304 carries no body, so it has to be caught before the parsing, which would report it as a
    // broken document.
    if (revalidating_ && response->getResponseCode() == 304) {
        petal::log("SDK::Not Modified (304): the cached answer stands");
        getGameImplementationFromFile(kWholeDocument);
        return;
    }
    if (response->getResponseCode() == 0) {
        // No answer at all (a certificate refused, no connection): said as such, not as a
        // document that does not parse.
        petal::logWarn("SDK::no answer from the service: %s", response->getErrorBuffer());
        getGameImplementationFromFile(kWholeDocument);
        return;
    }
    // Whatever the status, the body is read: an error page that is not a document falls back
    // to the cache like any other unusable answer.
    const std::string body = response->getResponseDataString();
    if (!isReadableLength(body.size())) {
        getGameImplementationFromFile(kWholeDocument);
        return;
    }
    json_error_t error;
    // The holder frees the document on every way out. The values json_object_get returns below are
    // borrowed from it: they must not be released on their own or used after this method ends.
    JsonHolder root{loadDocument(body, error)};
    if (root.value == nullptr) {
        getGameImplementationFromFile(kWholeDocument);
        std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
        return;
    }
    if (!json_is_object(root.value)) {
        getGameImplementationFromFile(kWholeDocument);
        std::fprintf(stderr, "error: root is not a valid JSON object\n");
        return;
    }
    // Both are read from any answer that is a JSON object, before the two parts, so the
    // interstitial interval applies even when the answer is not saved in the end.
    readSuperCrossPromoMode(root.value);
    InterstitialPacing::configure(root.value);

    petal::log("SDK::ADMEDIATION PARSING");
    bool adPartRead = false;
    json_t* placements = json_object_get(root.value, "adPlacementPriorities");
    // json_object_get gives null for a missing member, and json_is_array is false for null, so a
    // missing list and one of the wrong type share the else branch. That branch reads only the ad
    // part from the cache; the cross-promotion part can still come from this answer.
    if (json_is_array(placements)) {
        adPartRead = parseAdPlacementPriorities(placements, false);
    } else {
        petal::log("SDK::adPlacementPriorities data not find");
        std::fprintf(stderr, "error: Ad Placement Priorities is not a valid JSON Array\n");
        reportProblem("adPlacementPriorities", "missing or not an array");
        getGameImplementationFromFile(kAdPart);
    }

    petal::log("SDK::CROSS PROMO PARSING");
    // Read just before the list it speaks of: a fallback to the cache in between reads another.
    readPromoteNothing(root.value);
    bool crossPromoRead = false;
    json_t* crossPromo = json_object_get(root.value, "crossPromo");
    if (json_is_object(crossPromo)) {
        crossPromoRead = parseCrossPromo(crossPromo, false);
    } else {
        reportProblem("crossPromo", "missing or not an object");
        getGameImplementationFromFile(kCrossPromoPart);
    }

    if (adPartRead && crossPromoRead) {
        // Only a whole, successful answer replaces the cache: an error status, a broken-off
        // transfer or a refused body never does.
        if (!response->isSucceed()) {
            // An error status whose body is a readable document has been parsed by now. The return
            // keeps it out of the cache and skips the icon steps below.
            petal::logError("SDK::Server Response not saved: %s", response->getErrorBuffer());
            return;
        }
        petal::log("SDK::Saving Server Response : %s", scrubbed(body).c_str());
        // The two header values stored with the body are what the next request for this key sends
        // back to ask whether the document changed. A header the answer lacks is stored empty and
        // then passed over.
        FileOperation::saveToFile(
            body, {FileOperation::hashOfKey(key_), VeloraSettings::kBuildVersion,
                   headerValue(*response, "ETag"), headerValue(*response, "Last-Modified")});
        // Only an accepted answer changes the icons in the writable folder.
        IconStore::keepOnly(petal::FileUtils::sharedFileUtils()->getWritablePath(),
                            iconFileNames(getCrossPromoList()));
        // The removal above runs in the background and may overlap these downloads. That does no
        // harm, because the names it keeps come from this same list.
        downloadIcons(getCrossPromoList());
    }
}

void KiwoHTTPServiceX::downloadIcons(petal::Array* list) {
    for (petal::Ref* entry : *list) {
        auto* record = static_cast<CrossPromo*>(entry);
        downLoadImageWithParams(record->imageUrl(), record->name());
    }
}

void KiwoHTTPServiceX::downLoadImageWithParams(const std::string& url,
                                               const std::string& gameName) {
    petal::log("gameName == %s", gameName.c_str());
    // The switch is read when an icon is asked for; icons already in the queue are still
    // downloaded after it is turned off.
    if (!downloadsIcons_) {
        return;
    }
    // An empty path means the name cannot serve as a file name. It is tested before queueing, so
    // such a game never takes a download place.
    if (localImagePathFor(gameName).empty()) {
        petal::logWarn("SDK::icon not downloaded: the game has no name");
        return;
    }
    queuedIcons_.push_back({url, gameName});
    startQueuedIcons();
}

void KiwoHTTPServiceX::startQueuedIcons() {
    // Fills the free places. With six icons asked for and none finished yet, four requests go out,
    // and the fifth and sixth wait for calls of iconDownloadEnded.
    while (iconsInFlight_ < kIconDownloadsAtOnce && !queuedIcons_.empty()) {
        const QueuedIcon next = std::move(queuedIcons_.front());
        // The entry leaves the queue and is counted before its request is sent, so a nested call
        // of this method could not start it twice or exceed the limit.
        queuedIcons_.pop_front();
        ++iconsInFlight_;
        petal::HttpRequest* request = petal::HttpRequest::create();
        request->setRequestType(petal::HttpRequest::Type::GET);
        request->setUrl(next.url);
        // The tag carries the game's name to startSavingIcon, which builds the file path from it,
        // so the answers may arrive in any order.
        request->setTag(next.gameName);
        request->setResponseCallback(this, &KiwoHTTPServiceX::onImageDownLoaded);
        httpClient()->send(request);
    }
}

void KiwoHTTPServiceX::iconDownloadEnded() {
    // The counter is unsigned: taking one from 0 would wrap to a huge number, and no queued icon
    // would start again.
    if (iconsInFlight_ > 0) {
        --iconsInFlight_;
    }
    startQueuedIcons();
}

void KiwoHTTPServiceX::onImageDownLoaded(petal::HttpClient* client, petal::HttpResponse* response) {
    // The download's place in the queue is given up once its icon is written, so that no more
    // than a few bodies wait in memory.
    if (!startSavingIcon(response)) {
        // Nothing is being saved, so no callback will give the place back. Each download must
        // reach iconDownloadEnded once, here or in the save callback; after four missed calls the
        // queue would stand still.
        iconDownloadEnded();
    }
}

// True means that the save callback now has the duty of ending the download; each false return
// leaves it with the caller.
bool KiwoHTTPServiceX::startSavingIcon(petal::HttpResponse* response) {
    if (response == nullptr) {
        petal::log("No Response");
        return false;
    }
    petal::log("response code: %d", static_cast<int>(response->getResponseCode()));
    if (!response->isSucceed()) {
        petal::log("response failed");
        petal::log("error buffer: %s", response->getErrorBuffer());
        return false;
    }
    const std::string gameName = response->getHttpRequest()->getTag();
    const std::string path = localImagePathFor(gameName);
    if (path.empty()) {
        return false;
    }
    // Decoded, scaled and written on a worker: the frame only hands the body over.
    IconStore::saveAsync(
        response->takeResponseData(), path,
        [this, gameName, path](IconStore::Outcome outcome) {
            // FolderFull and NotWritten take the else branch and are logged as unsuccessful. The
            // captured `this` can be used here because it is also passed as the owner, and the
            // callback does not run once the owner is deleted.
            if (outcome == IconStore::Outcome::NotAPicture) {
                petal::logWarn("SDK::icon of %s not saved: not a picture within the limits",
                               gameName.c_str());
            } else {
                petal::log("name == %s", IconStore::fileNameFor(gameName).c_str());
                petal::log("image saved writable path %s", path.c_str());
                petal::log(outcome == IconStore::Outcome::Saved ? "Image saved successfully"
                                                                : "Image saved unsuccessfully");
            }
            // Reached for every outcome, so a failed save frees its place just as a good one does.
            iconDownloadEnded();
        },
        this);
    return true;
}

std::string KiwoHTTPServiceX::scrubbed(const std::string& text) const {
    // Needed for more than speed: an empty string is found at every position, so the loop below
    // would insert the replacement without end.
    if (token_.empty()) {
        return text;
    }
    std::string result = text;
    for (std::size_t found = result.find(token_); found != std::string::npos;
         found = result.find(token_, found)) {
        result.replace(found, token_.size(), "<redacted>");
    }
    return result;
}
