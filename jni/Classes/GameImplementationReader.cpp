/*
 * Turns the text of the configuration document into ad placement lists and a sorted list of
 * promoted games, and hands both to the delegate. When a part of a fresh answer is refused, the
 * same part is read from FileOperation's text with fromCache set; a second refusal ends in a null
 * or empty answer instead of another read. The parsers touch the kept dictionary and list once a
 * part has been read to its end. promoteNothing_ and superCrossPromoMode_ are shared state, to be
 * read from a document before its crossPromo object is parsed.
 */
#include "GameImplementationReader.h"

#include <jansson.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iterator>

#include "CrossPromo.h"
#include "FileOperation.h"
#include "IconFileName.h"
#include "InterstitialPacing.h"
#include "JsonHolder.h"
#include "NetworkAdObj.h"
#include "PrioritySort.h"
#include "VeloraSettings.h"
#include "petal/FileUtils.h"
#include "petal/Log.h"

namespace {

const std::size_t kMaxIconNameLength = 64;

// A missing member, or one of another type, reads as an empty text.
std::string textMember(json_t* object, const char* name) {
    // Jansson's getters accept null and return null for a wrong type, so one test covers both
    // cases. The length is passed on because JSON_ALLOW_NUL lets a text hold zero bytes, at which
    // a plain C string would end.
    json_t* member = json_object_get(object, name);
    const char* value = json_string_value(member);
    return value != nullptr ? std::string(value, json_string_length(member)) : "";
}

// A missing member reads as 0; values beyond 32 bits are clamped.
int intMember(json_t* object, const char* name) {
    // A member that is not an integer also gives 0, such as the text "3" or the real 2.0. The
    // clamp comes before the cast, so 3000000000 becomes 2147483647 instead of wrapping to a
    // negative priority.
    json_int_t value = json_integer_value(json_object_get(object, name));
    return static_cast<int>(std::clamp<json_int_t>(value, INT_MIN, INT_MAX));
}

// Names an array element for problem reports, counted from 0: index 2 gives
// "adPlacementPriorities[2]". The stderr lines count from 1, so the same entry appears there as 3.
std::string at(const std::string& place, std::size_t index) {
    return place + "[" + std::to_string(index) + "]";
}

}  // namespace

GameImplementationReader* GameImplementationReader::create() {
    return petal::createAutoreleased<GameImplementationReader>();
}

json_t* GameImplementationReader::loadDocument(const std::string& text, json_error_t& error) {
    // Parses by length, so the text needs no terminating zero. The caller owns the returned root
    // and must release it; on failure the result is null and error holds the line and the reason.
    return json_loadb(text.data(), text.size(), JSON_ALLOW_NUL, &error);
}

bool GameImplementationReader::init() {
    adPlacementDictionay_ = petal::Dictionary::create();
    crossPromoList_ = petal::Array::create();
    superCrossPromoMode_ = false;
    return true;
}

petal::Dictionary* GameImplementationReader::getAdPlacementDictionay() {
    // The setter may have stored null; an empty dictionary is put in its place here, so that the
    // merge in parseAdPlacementPriorities has something to write to.
    if (!adPlacementDictionay_) {
        adPlacementDictionay_ = petal::Dictionary::create();
    }
    return adPlacementDictionay_;
}

void GameImplementationReader::setAdPlacementDictionay(petal::Dictionary* dictionary) {
    adPlacementDictionay_ = dictionary;
}

petal::Array* GameImplementationReader::getCrossPromoList() {
    if (!crossPromoList_) {
        crossPromoList_ = petal::Array::create();
    }
    return crossPromoList_;
}

void GameImplementationReader::setCrossPromoList(petal::Array* list) {
    crossPromoList_ = list;
}

void GameImplementationReader::setDelagate(KiwoServiceDelegate* delegate) {
    // A null leaves the earlier delegate in place, so this call cannot be used to detach one.
    if (delegate == nullptr) {
        petal::log("SDK::TEST::delegate not fine");
        return;
    }
    delegate_ = delegate;
    petal::log("SDK::TEST::delegate is fine");
}

KiwoServiceDelegate* GameImplementationReader::getDelagate() const {
    petal::log(delegate_ != nullptr ? "SDK::TEST::delegate is fine and returtning"
                                    : "SDK::TEST::Null delegate returning");
    return delegate_;
}

void GameImplementationReader::readPromoteNothing(json_t* root) {
    json_t* flag = json_object_get(root, "promoteNothing");
    // Assigned on each read, so a document without the flag turns it back to false. crossPromoMode
    // differs: when it is missing or of another type, the previous value stays.
    promoteNothing_ = json_is_true(flag);
    if (flag != nullptr && !json_is_boolean(flag)) {
        reportProblem("promoteNothing", "not a boolean, ignored");
    }
}

void GameImplementationReader::readSuperCrossPromoMode(json_t* root) {
    json_t* mode = json_object_get(root, "crossPromoMode");
    if (json_is_boolean(mode)) {
        petal::log("crossPromoMode = %s", json_is_true(mode) ? "TRUE" : "FALSE");
        superCrossPromoMode_ = json_is_true(mode);
    } else if (mode != nullptr) {
        reportProblem("crossPromoMode", "not a boolean, ignored");
    }
}

// Accepts the placements as a whole or not at all, and answers the delegate on either path when
// one is set. The return value speaks of the array passed in: it stays false even when the
// fallback then delivers a usable answer from the file.
bool GameImplementationReader::parseAdPlacementPriorities(json_t* placements, bool fromCache) {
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
        // A placement without a tag is not refused; its list is stored under the empty text.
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
                // The break leaves just the inner loop. The cleared flag then keeps the partial
                // list out of parsed and stops the outer loop at its next test.
                ok = false;
                break;
            }
            const std::string name = textMember(network, "adNetworkName");
            const std::string type = textMember(network, "adTypeTag");
            const int priority = intMember(network, "priority");
            petal::log("SDK::Network id: %d | Name: %s | Priority : %d | Type: %s",
                       static_cast<int>(j), name.c_str(), priority, type.c_str());
            // The list stays in document order: j records the position and priority travels beside
            // it, with no sorting at this point.
            list->addObject(NetworkAdObj::create(name, static_cast<int>(j), priority, type));
        }
        if (ok) {
            parsed->setObject(list, tag);
        }
    }
    if (ok) {
        petal::Dictionary* dictionary = getAdPlacementDictionay();
        // The merge goes tag by tag, so placements absent from this answer survive. With A and B
        // kept and B and C parsed, A stays as it was while B and C are written.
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
    // A fresh answer falls back to the file for the ad part alone, so the cross-promotion list is
    // not sent a second time. That read comes back here with fromCache true, and this test then
    // stops the recursion with a null answer.
    if (!fromCache) {
        getGameImplementationFromFile(kAdPart);
    } else if (delegate_ != nullptr) {
        delegate_->onAdMediationResponse(nullptr);
    }
    return false;
}

// Relies on promoteNothing_ having been read from the same document. One broken entry refuses the
// whole list, and the kept list is replaced only after the loop has finished.
bool GameImplementationReader::parseCrossPromo(json_t* crossPromo, bool fromCache) {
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
        // An empty array counts as a failure unless promoteNothing is set, so a fresh answer with
        // no games leads to the file and not to an empty promotion.
        reportProblem("crossPromo.crossPromoDetails", "empty");
        ok = false;
    } else {
        petal::log("SDK::cross promo array size %i", static_cast<int>(json_array_size(details)));
        list = petal::Array::createWithCapacity(json_array_size(details));
    }
    // The count is 0 after a refusal, when details may not be an array and list is still null. It
    // is also 0 for a valid promoteNothing, which then goes on to store and send its empty list.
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
        // The local path is built from the game's name, not from the icon's address, so a changed
        // address alone does not change the file name.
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
        // Sorted in place before it is stored and sent, so the delegate and later callers of
        // getCrossPromoList see the same order.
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
        // The empty list goes to the delegate but is not stored, so getCrossPromoList still
        // returns what was kept before.
        sendCrossromoDelegate(petal::Array::create());
    } else {
        getGameImplementationFromFile(kCrossPromoPart);
    }
    return false;
}

// The text may be the packaged sample and not the cache; either way it is parsed with fromCache
// true, so a failure in it causes no further read. The key makes readFile pass over a cache
// fetched for another game.
void GameImplementationReader::getGameImplementationFromFile(int part) {
    petal::log("SDK::Reading game implementation From File");
    parseResponseFromFile(FileOperation::readFile(key_), part);
}

void GameImplementationReader::parseResponseFromFile(const std::optional<std::string>& text,
                                                     int part) {
    // Each early exit below answers the delegate for the requested part before returning, since a
    // scene may be waiting for that call. A new exit must do the same.
    if (!text) {
        sendResponseCallBacksInCaseOfFailure(part);
        return;
    }
    if (!isReadableLength(text->size())) {
        sendResponseCallBacksInCaseOfFailure(part);
        return;
    }
    json_error_t error;
    // The members read below are borrowed from this root, so the holder has to live until the last
    // parser has returned.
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
    // Read for each part, even the ad part alone, and before any list is sent, because
    // sendCrossromoDelegate passes the mode along with the list.
    readSuperCrossPromoMode(root.value);
    InterstitialPacing::configure(root.value);
    if (part == kWholeDocument || part == kAdPart) {
        json_t* placements = json_object_get(root.value, "adPlacementPriorities");
        if (json_is_array(placements)) {
            // The result can be ignored: with fromCache true the parser has already told the
            // delegate about a failure.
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
    // Leaving here keeps an ad-only fallback from replacing promoteNothing_ while a fresh document
    // is still being handled.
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

void GameImplementationReader::sendResponseCallBacksInCaseOfFailure(int part) {
    if (delegate_ == nullptr) {
        return;
    }
    // Failure looks different for each part: null for the ad placements, an empty list for the
    // cross-promotion. A whole-document read gets both calls, ads first, and a single part gets
    // just its own.
    if (part == kWholeDocument || part == kAdPart) {
        delegate_->onAdMediationResponse(nullptr);
    }
    if (part == kWholeDocument || part == kCrossPromoPart) {
        sendCrossromoDelegate(petal::Array::create());
    }
}

void GameImplementationReader::sendCrossromoDelegate(petal::Array* list) {
    if (delegate_ == nullptr) {
        return;
    }
    delegate_->onCrossPromoResponse(list, superCrossPromoMode_);
    petal::log("SDK::Done Sending Delegate");
}

petal::Array* GameImplementationReader::sortPriorities(petal::Array* list) {
    // The cast is unchecked, so the list must hold nothing but CrossPromo records.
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

bool GameImplementationReader::isStoreLink(const std::string& url) {
    // Spaces, control characters and bytes outside ASCII are refused first. Taking each byte as
    // unsigned keeps the comparison right where char is signed. An empty address passes this test
    // but fails the scheme checks below.
    const bool printable =
        std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > ' ' && c < 0x7f; });
    if (!printable) {
        return false;
    }
    // The scheme alone is not enough: its 9 characters must be followed by at least one more. Both
    // scheme comparisons are case-sensitive.
    if (url.compare(0, 9, "market://") == 0) {
        return url.size() > 9;
    }
    if (url.compare(0, 8, "https://") != 0) {
        return false;
    }
    // The whole authority must be a store host: a user or a port makes it something else.
    const std::size_t end = url.find_first_of("/?#", 8);
    // The host starts at 8, right after the scheme. With a host of three characters the next slash
    // is at 11, so substr(8, 3) takes exactly the host; with no slash, question mark or hash, the
    // rest of the text is the host. The match below is exact, so a subdomain of a listed host does
    // not pass.
    const std::string host = url.substr(8, end == std::string::npos ? std::string::npos : end - 8);
    return std::any_of(std::begin(VeloraSettings::kStoreHosts),
                       std::end(VeloraSettings::kStoreHosts),
                       [&host](const char* store) { return host == store; });
}

bool GameImplementationReader::isPlainIconName(const std::string& gameName) {
    // Keeps a name from reaching outside its folder or becoming a hidden file: "ab-1.png" passes,
    // while ".a", "a..b" and "a/b" do not. A length of 64 is still accepted, 65 is not.
    if (gameName.empty() || gameName.size() > kMaxIconNameLength || gameName[0] == '.' ||
        gameName.find("..") != std::string::npos) {
        return false;
    }
    return std::all_of(gameName.begin(), gameName.end(), [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '_' || c == '.';
    });
}

std::string GameImplementationReader::localImagePathFor(const std::string& gameName) {
    // An unusable name is expected to arrive as an empty text, which the return below turns into
    // an empty path. Folder and file are joined without a separator, so the writable path has to
    // end with one.
    const std::string file = IconFileName::of(gameName);
    const std::string folder = petal::FileUtils::sharedFileUtils()->getWritablePath();
    // An empty path: no sprite loads from it, so the banner uses its built-in list.
    return folder.empty() || file.empty() ? "" : folder + file;
}

std::size_t GameImplementationReader::readableCount(json_t* array, std::size_t maximum,
                                                    const std::string& place) const {
    // Too many entries shorten the list but do not refuse the document: with a maximum of 10 and
    // 12 entries, indexes 0 to 9 are read and the problem is reported. Jansson gives size 0 for
    // null or a value that is not an array.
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

bool GameImplementationReader::isReadableLength(std::size_t bytes) const {
    // Checked before parsing, so an oversized text never reaches the JSON parser; a text of
    // exactly the maximum length is still read.
    if (bytes <= kMaxDocumentBytes) {
        return true;
    }
    petal::logWarn("SDK::document of %zu bytes not read: more than %zu", bytes, kMaxDocumentBytes);
    reportProblem("document", "longer than " + std::to_string(kMaxDocumentBytes) + " bytes");
    return false;
}

void GameImplementationReader::reportProblem(const std::string& place,
                                             const std::string& problem) const {
    // The sink is optional. Reports only inform, so parsing takes the same path with or without
    // one.
    if (problemSink_) {
        problemSink_(place, problem);
    }
}
