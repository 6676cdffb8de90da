#include "KiwoHTTPServiceX.h"

#include <jansson.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <iterator>
#include <vector>

#include "CrossPromo.h"
#include "FileOperation.h"
#include "HostBridge.h"
#include "IconStore.h"
#include "InterstitialPacing.h"
#include "KiwoReachabilityX.h"
#include "NetworkAdObj.h"
#include "PrioritySort.h"
#include "VeloraSettings.h"
#include "petal/FileUtils.h"
#include "petal/HttpClient.h"
#include "petal/HttpRequest.h"
#include "petal/HttpResponse.h"
#include "petal/Log.h"
#include "petal/String.h"

namespace {

const char* const kGameImplementationTag = "gameImplementationAPI";
const int kConnectTimeoutSeconds = 60;
const std::size_t kMaxIconNameLength = 64;

// A missing member, or one of another type, reads as an empty text.
std::string textMember(json_t* object, const char* name) {
    json_t* member = json_object_get(object, name);
    const char* value = json_string_value(member);
    return value != nullptr ? std::string(value, json_string_length(member)) : "";
}

// A missing member reads as 0; values beyond 32 bits are clamped.
int intMember(json_t* object, const char* name) {
    json_int_t value = json_integer_value(json_object_get(object, name));
    return static_cast<int>(std::clamp<json_int_t>(value, INT_MIN, INT_MAX));
}

// Loads a whole text as JSON; a NUL byte inside it is an error like any other stray byte, while
// a "\u0000" escape is read into its string (a name may hold one; its icon file is encoded).
json_t* loadDocument(const std::string& text, json_error_t& error) {
    return json_loadb(text.data(), text.size(), JSON_ALLOW_NUL, &error);
}

// The host answers " " when it has no token: only a token with text in it signs in.
std::string usableToken(const std::string& token) {
    return token.find_first_not_of(" \t") == std::string::npos ? std::string() : token;
}

// The shared client, naming the build ("Velora/0.1 (Android)") so that the service's logs can
// tell builds apart, and trusting the build's certificate authorities when it names some.
petal::HttpClient* httpClient() {
    petal::HttpClient* client = petal::HttpClient::getInstance();
    client->setUserAgent(std::string("Velora/") + VeloraSettings::kBuildVersion + " (" +
                         VeloraSettings::kBuildPlatform + ")");
    if (VeloraSettings::kHttpCaFile[0] != '\0') {
        client->setCaFile(VeloraSettings::kHttpCaFile);
    }
    return client;
}

bool isHttps(const std::string& url) {
    return url.compare(0, 8, "https://") == 0;
}

std::string withoutTrailingSlashes(std::string url) {
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

std::string at(const std::string& place, std::size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

// The value of the answer's header line `name` (any case), "" when there is none.
std::string headerValue(const petal::HttpResponse& response, const std::string& name) {
    for (const std::string& line : response.getResponseHeaders()) {
        if (line.size() > name.size() && line[name.size()] == ':' &&
            std::equal(name.begin(), name.end(), line.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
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
        names.push_back(IconStore::fileNameFor(static_cast<CrossPromo*>(entry)->name()));
    }
    return names;
}

// Frees a JSON value when it goes out of scope.
struct JsonHolder {
    json_t* value;
    ~JsonHolder() { json_decref(value); }
};

}  // namespace

KiwoHTTPServiceX* KiwoHTTPServiceX::create() {
    return petal::createAutoreleased<KiwoHTTPServiceX>();
}

bool KiwoHTTPServiceX::init() {
    devMode_ = false;
    adPlacementDictionay_ = petal::Dictionary::create();
    crossPromoList_ = petal::Array::create();
    superCrossPromoMode_ = false;
    return true;
}

petal::Dictionary* KiwoHTTPServiceX::getAdPlacementDictionay() {
    if (!adPlacementDictionay_) {
        adPlacementDictionay_ = petal::Dictionary::create();
    }
    return adPlacementDictionay_;
}

void KiwoHTTPServiceX::setAdPlacementDictionay(petal::Dictionary* dictionary) {
    adPlacementDictionay_ = dictionary;
}

petal::Array* KiwoHTTPServiceX::getCrossPromoList() {
    if (!crossPromoList_) {
        crossPromoList_ = petal::Array::create();
    }
    return crossPromoList_;
}

void KiwoHTTPServiceX::setCrossPromoList(petal::Array* list) {
    crossPromoList_ = list;
}

std::string KiwoHTTPServiceX::getURL() const {
    if (!serviceUrl_.empty()) {
        return serviceUrl_;
    }
    return withoutTrailingSlashes(devMode_ ? VeloraSettings::kConfigDevelopmentBaseUrl
                                           : VeloraSettings::kConfigProductionBaseUrl);
}

void KiwoHTTPServiceX::setServiceUrl(const std::string& url) {
    serviceUrl_ = withoutTrailingSlashes(url);
}

void KiwoHTTPServiceX::setDelagate(KiwoServiceDelegate* delegate) {
    if (delegate == nullptr) {
        petal::log("SDK::TEST::delegate not fine");
        return;
    }
    delegate_ = delegate;
    petal::log("SDK::TEST::delegate is fine");
}

KiwoServiceDelegate* KiwoHTTPServiceX::getDelagate() const {
    petal::log(delegate_ != nullptr ? "SDK::TEST::delegate is fine and returtning"
                                    : "SDK::TEST::Null delegate returning");
    return delegate_;
}

void KiwoHTTPServiceX::makeGameImplementationCall(const std::string& key, const std::string& email,
                                                  const std::string& token) {
    token_ = usableToken(token);
    key_ = key;
    HostBridge::addSecret(token_);
    if (KiwoReachabilityX::ReturnNetworkStatus() == 2) {
        getGameImplementationDetails(key, email, token_);
    } else {
        getGameImplementationFromFile(kWholeDocument);
    }
}

void KiwoHTTPServiceX::getGameImplementationDetails(const std::string& key,
                                                    const std::string& email,
                                                    const std::string& signInToken) {
    const std::string token = usableToken(signInToken);
    token_ = token;
    key_ = key;
    HostBridge::addSecret(token);
    petal::HttpRequest* request = petal::HttpRequest::create();
    request->setRequestType(petal::HttpRequest::Type::GET);
    const std::string base = getURL();
    std::string url;
    std::vector<std::string> headers;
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
    revalidating_ = false;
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
    if (response == nullptr) {
        getGameImplementationFromFile(kWholeDocument);
        return;
    }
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
    readSuperCrossPromoMode(root.value);
    InterstitialPacing::configure(root.value);

    petal::log("SDK::ADMEDIATION PARSING");
    bool adPartRead = false;
    json_t* placements = json_object_get(root.value, "adPlacementPriorities");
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
            petal::logError("SDK::Server Response not saved: %s", response->getErrorBuffer());
            return;
        }
        petal::log("SDK::Saving Server Response : %s", scrubbed(body).c_str());
        FileOperation::saveToFile(
            body, {FileOperation::hashOfKey(key_), VeloraSettings::kBuildVersion,
                   headerValue(*response, "ETag"), headerValue(*response, "Last-Modified")});
        // Only an accepted answer changes the icons in the writable folder.
        IconStore::keepOnly(petal::FileUtils::sharedFileUtils()->getWritablePath(),
                            iconFileNames(getCrossPromoList()));
        downloadIcons(getCrossPromoList());
    }
}

void KiwoHTTPServiceX::readPromoteNothing(json_t* root) {
    json_t* flag = json_object_get(root, "promoteNothing");
    promoteNothing_ = json_is_true(flag);
    if (flag != nullptr && !json_is_boolean(flag)) {
        reportProblem("promoteNothing", "not a boolean, ignored");
    }
}

void KiwoHTTPServiceX::readSuperCrossPromoMode(json_t* root) {
    json_t* mode = json_object_get(root, "crossPromoMode");
    if (json_is_boolean(mode)) {
        petal::log("crossPromoMode = %s", json_is_true(mode) ? "TRUE" : "FALSE");
        superCrossPromoMode_ = json_is_true(mode);
    } else if (mode != nullptr) {
        reportProblem("crossPromoMode", "not a boolean, ignored");
    }
}

bool KiwoHTTPServiceX::parseAdPlacementPriorities(json_t* placements, bool fromCache) {
    petal::log("SDK::Inside parseAdPlacementPriorities");
    petal::log("SDK::adPlacementPriorities data find");
    // Read whole before anything is merged: a broken placement leaves the kept ones as they were.
    petal::Dictionary* parsed = petal::Dictionary::create();
    bool ok = true;
    const std::size_t placementCount =
        readableCount(placements, kMaxPlacements, "adPlacementPriorities");
    for (std::size_t i = 0; ok && i < placementCount; ++i) {
        const std::string place = at("adPlacementPriorities", i);
        json_t* placement = json_array_get(placements, i);
        if (!json_is_object(placement)) {
            petal::log("SDK::adPlacementPriorities data not find 1");
            std::fprintf(stderr, "error: commit data %d is not an object\n",
                         static_cast<int>(i + 1));
            reportProblem(place, "not an object");
            ok = false;
            break;
        }
        petal::log("SDK::adPlacementPriorities data find 1");
        const std::string tag = textMember(placement, "adPlacementTag");
        petal::log("SDK::id: %d, Placement Tag: %s", static_cast<int>(i), tag.c_str());
        json_t* networks = json_object_get(placement, "adPriorities");
        if (!json_is_array(networks)) {
            petal::log("SDK::adNetworks data not find");
            std::fprintf(stderr, "error: Ad Network Priorities is not a valid JSON Array\n");
            reportProblem(place + ".adPriorities", "missing or not an array");
            ok = false;
            break;
        }
        petal::log("SDK::adNetworks data find");
        const std::size_t networkCount =
            readableCount(networks, kMaxNetworksPerPlacement, place + ".adPriorities");
        petal::Array* list = petal::Array::createWithCapacity(networkCount);
        for (std::size_t j = 0; j < networkCount; ++j) {
            json_t* network = json_array_get(networks, j);
            if (!json_is_object(network)) {
                std::fprintf(stderr, "error: commit data %d is not an object\n",
                             static_cast<int>(j + 1));
                reportProblem(at(place + ".adPriorities", j), "not an object");
                ok = false;
                break;
            }
            const std::string name = textMember(network, "adNetworkName");
            const std::string type = textMember(network, "adTypeTag");
            const int priority = intMember(network, "priority");
            petal::log("SDK::Network id: %d | Name: %s | Priority : %d | Type: %s",
                       static_cast<int>(j), name.c_str(), priority, type.c_str());
            list->addObject(NetworkAdObj::create(name, static_cast<int>(j), priority, type));
        }
        if (ok) {
            parsed->setObject(list, tag);
        }
    }
    if (ok) {
        petal::Dictionary* dictionary = getAdPlacementDictionay();
        for (const auto& placement : *parsed) {
            dictionary->setObject(placement.second, placement.first);
        }
        petal::log("SDK::Done Parsing Ad Mediation");
        if (delegate_ != nullptr) {
            petal::log("SDK::TEST::Sending Ad Mediation Delegate");
            delegate_->onAdMediationResponse(dictionary);
        } else {
            petal::log("SDK::TEST::_kiwoDelegate is NULL");
        }
        return true;
    }
    if (!fromCache) {
        getGameImplementationFromFile(kAdPart);
    } else if (delegate_ != nullptr) {
        delegate_->onAdMediationResponse(nullptr);
    }
    return false;
}

bool KiwoHTTPServiceX::parseCrossPromo(json_t* crossPromo, bool fromCache) {
    json_t* details = json_object_get(crossPromo, "crossPromoDetails");
    bool ok = true;
    petal::RefPtr<petal::Array> list;
    if (promoteNothing_) {
        // The publisher stops the promotion: an empty list, as good as any other answer.
        if (!json_is_array(details) || json_array_size(details) != 0) {
            reportProblem("promoteNothing", "true, but crossPromoDetails is not an empty array");
            ok = false;
        } else {
            petal::log("SDK::cross promo stopped: nothing to promote");
            list = petal::Array::create();
        }
    } else if (!json_is_array(details)) {
        petal::log("SDK::cross Promo Details tag empty");
        std::fprintf(stderr, "error: Cross Promo Details is not a valid JSON Array\n");
        reportProblem("crossPromo.crossPromoDetails", "missing or not an array");
        ok = false;
    } else if (json_array_size(details) == 0) {
        reportProblem("crossPromo.crossPromoDetails", "empty");
        ok = false;
    } else {
        petal::log("SDK::cross promo array size %i", static_cast<int>(json_array_size(details)));
        list = petal::Array::createWithCapacity(json_array_size(details));
    }
    const std::size_t gameCount =
        ok ? readableCount(details, kMaxPromotedGames, "crossPromo.crossPromoDetails") : 0;
    for (std::size_t i = 0; ok && i < gameCount; ++i) {
        const std::string place = at("crossPromo.crossPromoDetails", i);
        json_t* entry = json_array_get(details, i);
        if (!json_is_object(entry)) {
            petal::log("SDK::cross Promo Details object empty == %i", static_cast<int>(i));
            std::fprintf(stderr, "error: commit data %d is not an object\n",
                         static_cast<int>(i + 1));
            reportProblem(place, "not an object");
            ok = false;
            break;
        }
        const int priority = intMember(entry, "priority");
        json_t* game = json_object_get(entry, "gameImpl");
        if (!json_is_object(game)) {
            petal::log("SDK::Game Implementation Details object empty == %i", static_cast<int>(i));
            std::fprintf(stderr, "error: commit data %d is not an object\n",
                         static_cast<int>(i + 1));
            reportProblem(place + ".gameImpl", "missing or not an object");
            ok = false;
            break;
        }
        const std::string name = textMember(game, "gameImplementationName");
        const std::string icon = textMember(game, "icon");
        const std::string link = textMember(game, "link");
        if (!link.empty() && !isStoreLink(link)) {
            // Kept in the record as the document says (the checker shows it), never opened.
            petal::logWarn("SDK::link of %s is not a store address: it will not be opened",
                           name.c_str());
        }
        CrossPromo* record = CrossPromo::create(priority, name, icon, localImagePathFor(name), link,
                                                textMember(game, "gameImplementationKey"),
                                                textMember(game, "packageName"));
        list->addObject(record);
        petal::log(
            "SDK::cPromoObj Name : %s, Image url : %s, LocalImagePath : %s , Market url == %s, "
            "Package Name : %s",
            record->name().c_str(), record->imageUrl().c_str(), record->localImagePath().c_str(),
            record->marketUrl().c_str(), record->packageName().c_str());
    }
    if (ok) {
        petal::log("SDK::coss Promo Games Array %i", static_cast<int>(list->count()));
        sortPriorities(list);
        setCrossPromoList(list);
        if (fromCache) {
            // A cached document was a whole, accepted answer: its icons may be fetched again.
            downloadIcons(list);
        }
        petal::log("SDK::Going to send delegate");
        if (delegate_ != nullptr) {
            petal::log("SDK::TEST::Sending Delegate");
            sendCrossromoDelegate(list);
        } else {
            petal::log("SDK::TEST::_kiwoDelegate is NULL");
        }
        return true;
    }
    if (fromCache) {
        sendCrossromoDelegate(petal::Array::create());
    } else {
        getGameImplementationFromFile(kCrossPromoPart);
    }
    return false;
}

void KiwoHTTPServiceX::getGameImplementationFromFile(int part) {
    petal::log("SDK::Reading game implementation From File");
    parseResponseFromFile(FileOperation::readFile(key_), part);
}

void KiwoHTTPServiceX::parseResponseFromFile(const std::optional<std::string>& text, int part) {
    if (!text) {
        sendResponseCallBacksInCaseOfFailure(part);
        return;
    }
    if (!isReadableLength(text->size())) {
        sendResponseCallBacksInCaseOfFailure(part);
        return;
    }
    json_error_t error;
    JsonHolder root{loadDocument(*text, error)};
    if (root.value == nullptr) {
        std::fprintf(stderr, "error: on line %d: %s\n", error.line, error.text);
        reportProblem("line " + std::to_string(error.line), error.text);
        sendResponseCallBacksInCaseOfFailure(part);
        return;
    }
    if (!json_is_object(root.value)) {
        std::fprintf(stderr, "error: root is not a valid JSON object\n");
        reportProblem("document", "root is not an object");
        sendResponseCallBacksInCaseOfFailure(part);
        return;
    }
    readSuperCrossPromoMode(root.value);
    InterstitialPacing::configure(root.value);
    if (part == kWholeDocument || part == kAdPart) {
        json_t* placements = json_object_get(root.value, "adPlacementPriorities");
        if (json_is_array(placements)) {
            parseAdPlacementPriorities(placements, true);
        } else {
            std::fprintf(stderr, "error: Ad Placement Priorities is not a valid JSON Array\n");
            reportProblem("adPlacementPriorities", "missing or not an array");
            if (delegate_ != nullptr) {
                petal::log("SDK::Sending Ad Mediation Delegate");
                delegate_->onAdMediationResponse(nullptr);
            }
            // The cross-promotion part is still read, so that a whole-document read answers
            // both parts: a loading scene waits for the list.
        }
    }
    if (part == kAdPart) {
        return;
    }
    petal::log("SDK::CROSS PROMO PARSING");
    // Read just before the list it speaks of: a fallback to the cache in between reads another.
    readPromoteNothing(root.value);
    json_t* crossPromo = json_object_get(root.value, "crossPromo");
    if (json_is_object(crossPromo)) {
        parseCrossPromo(crossPromo, true);
    } else {
        reportProblem("crossPromo", "missing or not an object");
        sendCrossromoDelegate(petal::Array::create());
    }
}

void KiwoHTTPServiceX::sendResponseCallBacksInCaseOfFailure(int part) {
    if (delegate_ == nullptr) {
        return;
    }
    if (part == kWholeDocument || part == kAdPart) {
        delegate_->onAdMediationResponse(nullptr);
    }
    if (part == kWholeDocument || part == kCrossPromoPart) {
        sendCrossromoDelegate(petal::Array::create());
    }
}

void KiwoHTTPServiceX::sendCrossromoDelegate(petal::Array* list) {
    if (delegate_ == nullptr) {
        return;
    }
    delegate_->onCrossPromoResponse(list, superCrossPromoMode_);
    petal::log("SDK::Done Sending Delegate");
}

petal::Array* KiwoHTTPServiceX::sortPriorities(petal::Array* list) {
    auto priorityOf = [](petal::Ref* entry) {
        return static_cast<CrossPromo*>(entry)->getPriority();
    };
    PrioritySort::sort(list, priorityOf);
    petal::LogBatch lines;
    for (petal::Ref* entry : *list) {
        petal::log("priority List %i", priorityOf(entry));
    }
    return list;
}

bool KiwoHTTPServiceX::isStoreLink(const std::string& url) {
    const bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' ' && c < 0x7f; });
    if (!printable) {
        return false;
    }
    if (url.compare(0, 9, "market://") == 0) {
        return url.size() > 9;
    }
    if (url.compare(0, 8, "https://") != 0) {
        return false;
    }
    // The whole authority must be a store host: a user or a port makes it something else.
    const std::size_t end = url.find_first_of("/?#", 8);
    const std::string host = url.substr(8, end == std::string::npos ? std::string::npos : end - 8);
    return std::any_of(std::begin(VeloraSettings::kStoreHosts),
                       std::end(VeloraSettings::kStoreHosts),
                       [&host](const char* store) { return host == store; });
}

bool KiwoHTTPServiceX::isPlainIconName(const std::string& gameName) {
    if (gameName.empty() || gameName.size() > kMaxIconNameLength || gameName[0] == '.' ||
        gameName.find("..") != std::string::npos) {
        return false;
    }
    return std::all_of(gameName.begin(), gameName.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '.';
    });
}

std::string KiwoHTTPServiceX::localImagePathFor(const std::string& gameName) {
    const std::string file = IconStore::fileNameFor(gameName);
    const std::string folder = petal::FileUtils::sharedFileUtils()->getWritablePath();
    // An empty path: no sprite loads from it, so the banner uses its built-in list.
    return folder.empty() || file.empty() ? "" : folder + file;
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
    if (!downloadsIcons_) {
        return;
    }
    if (localImagePathFor(gameName).empty()) {
        petal::logWarn("SDK::icon not downloaded: the game has no name");
        return;
    }
    queuedIcons_.push_back({url, gameName});
    startQueuedIcons();
}

void KiwoHTTPServiceX::startQueuedIcons() {
    while (iconsInFlight_ < kIconDownloadsAtOnce && !queuedIcons_.empty()) {
        const QueuedIcon next = std::move(queuedIcons_.front());
        queuedIcons_.pop_front();
        ++iconsInFlight_;
        petal::HttpRequest* request = petal::HttpRequest::create();
        request->setRequestType(petal::HttpRequest::Type::GET);
        request->setUrl(next.url);
        request->setTag(next.gameName);
        request->setResponseCallback(this, &KiwoHTTPServiceX::onImageDownLoaded);
        httpClient()->send(request);
    }
}

void KiwoHTTPServiceX::iconDownloadEnded() {
    if (iconsInFlight_ > 0) {
        --iconsInFlight_;
    }
    startQueuedIcons();
}

void KiwoHTTPServiceX::onImageDownLoaded(petal::HttpClient* client, petal::HttpResponse* response) {
    // The download's place in the queue is given up once its icon is written, so that no more
    // than a few bodies wait in memory.
    if (!startSavingIcon(response)) {
        iconDownloadEnded();
    }
}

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
            if (outcome == IconStore::Outcome::NotAPicture) {
                petal::logWarn("SDK::icon of %s not saved: not a picture within the limits",
                               gameName.c_str());
            } else {
                petal::log("name == %s", IconStore::fileNameFor(gameName).c_str());
                petal::log("image saved writable path %s", path.c_str());
                petal::log(outcome == IconStore::Outcome::Saved ? "Image saved successfully"
                                                                : "Image saved unsuccessfully");
            }
            iconDownloadEnded();
        },
        this);
    return true;
}

std::size_t KiwoHTTPServiceX::readableCount(json_t* array, std::size_t maximum,
                                            const std::string& place) const {
    const std::size_t size = json_array_size(array);
    if (size <= maximum) {
        return size;
    }
    petal::logWarn("SDK::%s holds %d entries: only the first %d are read", place.c_str(),
                   static_cast<int>(std::min<std::size_t>(size, INT_MAX)),
                   static_cast<int>(maximum));
    reportProblem(place, "more than " + std::to_string(maximum) + " entries, the rest dropped");
    return maximum;
}

bool KiwoHTTPServiceX::isReadableLength(std::size_t bytes) const {
    if (bytes <= kMaxDocumentBytes) {
        return true;
    }
    petal::logWarn("SDK::document of %zu bytes not read: more than %zu", bytes, kMaxDocumentBytes);
    reportProblem("document", "longer than " + std::to_string(kMaxDocumentBytes) + " bytes");
    return false;
}

void KiwoHTTPServiceX::reportProblem(const std::string& place, const std::string& problem) const {
    if (problemSink_) {
        problemSink_(place, problem);
    }
}

std::string KiwoHTTPServiceX::scrubbed(const std::string& text) const {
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
