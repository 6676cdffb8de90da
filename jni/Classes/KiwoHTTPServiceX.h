#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "KiwoServiceDelegate.h"
#include "petal/Array.h"
#include "petal/Dictionary.h"
#include "petal/Ref.h"
#include "petal/RefPtr.h"

struct json_t;

namespace petal {
class HttpClient;
class HttpResponse;
}  // namespace petal

// The configuration service client's worker: sends the game-implementation request, reads the
// answer (or the cache when offline or when the answer is unusable), keeps the ad-placement
// dictionary ("at_launch" → NetworkAdObj list), the promoted games (CrossPromo records sorted
// by priority) and the super cross-promotion mode, downloads the promoted games' icons into the
// writable folder and tells the delegate. Every request ends, for each part it asked for, in
// exactly one delivery: the parsed result, or null for the dictionary and an empty array for
// the list. A part is merged into what is kept only when it was read whole, and the writable
// folder (the cache file, the icons) changes only for an accepted answer: a 2xx one whose two
// parts were both read, or the cache itself. The sign-in token is sent only over https and never
// logged. Rendering thread only.
class KiwoHTTPServiceX : public petal::Ref {
public:
    // Part selector of the cache operations.
    enum Part { kWholeDocument = 0, kAdPart = 1, kCrossPromoPart = 2 };

    // What one document may hold, so that reading and sorting it take a bounded part of a frame
    // whatever a service sends. Entries past a maximum are dropped unread (a broken one among
    // them breaks nothing), logged once per list; a longer text is not read at all and counts
    // as an unusable answer.
    static constexpr std::size_t kMaxDocumentBytes = 256u << 10;
    static constexpr std::size_t kMaxPlacements = 16;
    static constexpr std::size_t kMaxNetworksPerPlacement = 32;
    static constexpr std::size_t kMaxPromotedGames = 50;

    static KiwoHTTPServiceX* create();

    // The dictionary and the list, created empty first when missing.
    virtual petal::Dictionary* getAdPlacementDictionay();
    virtual void setAdPlacementDictionay(petal::Dictionary* dictionary);
    virtual petal::Array* getCrossPromoList();
    virtual void setCrossPromoList(petal::Array* list);
    virtual bool getSuperCrossPromoMode() const { return superCrossPromoMode_; }
    virtual void setSuperCrossPromoMode(bool mode) { superCrossPromoMode_ = mode; }
    virtual bool init();

    void setDevMode(bool devMode) { devMode_ = devMode; }
    bool isDevMode() const { return devMode_; }
    // The address set at run time if any, else the development or the production address.
    std::string getURL() const;
    // Replaces both build-time addresses for the rest of the run; empty goes back to them.
    void setServiceUrl(const std::string& url);

    // Keeps a non-null delegate (not owned); null keeps the previous one.
    void setDelagate(KiwoServiceDelegate* delegate);
    KiwoServiceDelegate* getDelagate() const;

    // Sends the request when the network is reachable, else reads the whole cache.
    void makeGameImplementationCall(const std::string& key, const std::string& email,
                                    const std::string& token);
    // Signed in (a token and an https address): "<url>/rest/game/impl" with the header lines
    // "Authorization:<token>" and "GIK:<key>". Otherwise "<url>/rest/game/impl/<key>" without
    // header lines.
    void getGameImplementationDetails(const std::string& key, const std::string& email,
                                      const std::string& token);
    void onHttpResponseGameImplementation(petal::HttpClient* client, petal::HttpResponse* response);
    // Saves the icon at `url` as "<writable folder><gameName>.png" through IconStore (scaled
    // down, RGB, written off the rendering thread); a name that is not a plain file name
    // downloads nothing. At most `kIconDownloadsAtOnce` icons are fetched at a
    // time, the others queued in the order asked for.
    static constexpr std::size_t kIconDownloadsAtOnce = 4;
    void downLoadImageWithParams(const std::string& url, const std::string& gameName);
    void onImageDownLoaded(petal::HttpClient* client, petal::HttpResponse* response);
    // Starts the icon download of every record of `list`.
    void downloadIcons(petal::Array* list);
    // Sorts by ascending priority in place, equal priorities in their order (PrioritySort).
    static petal::Array* sortPriorities(petal::Array* list);
    void sendCrossromoDelegate(petal::Array* list);

    // The parsers of the configuration document. `fromCache` says where the value came from:
    // a failure on the service's value falls back to the cache, on the cache's to no result.
    // An empty or missing "crossPromoDetails" is a failure (an accident keeps the cache); the
    // publisher stops the promotion with "promoteNothing": true beside "crossPromo":
    // {"crossPromoDetails": []}: an empty list, delivered and stored like any answer, so that
    // the banner shows the publisher's picture. The flag beside a list naming games fails.
    bool parseAdPlacementPriorities(json_t* placements, bool fromCache);
    bool parseCrossPromo(json_t* crossPromo, bool fromCache);
    void getGameImplementationFromFile(int part);
    void parseResponseFromFile(const std::optional<std::string>& text, int part);
    void sendResponseCallBacksInCaseOfFailure(int part);

    // Whether a promoted game's link opens a store: "market://…", or "https://" to one of the
    // build's store hosts (VeloraSettings::kStoreHosts; no user, no port), as the configuration
    // checker decides. Any other link is logged when a document is read and never opened.
    static bool isStoreLink(const std::string& url);

    // A game name that is its own icon file name, as written: 1 to 64 letters, digits, '-', '_'
    // and '.', not starting with a dot. (Every other name gets an encoded one.)
    static bool isPlainIconName(const std::string& gameName);
    // Where a game's icon is saved: the writable folder and IconStore::fileNameFor(name); ""
    // for an empty name, a path that never loads.
    static std::string localImagePathFor(const std::string& gameName);

    // Where each problem of a document is reported as it is read, with its place in the
    // document ("adPlacementPriorities[1].adPriorities"); the checker tool listens here.
    using ProblemSink = std::function<void(const std::string& place, const std::string& problem)>;
    void setProblemSink(ProblemSink sink) { problemSink_ = std::move(sink); }
    // Off: no icon is downloaded (the checker reads documents without fetching anything).
    void setDownloadsIcons(bool downloads) { downloadsIcons_ = downloads; }

private:
    struct QueuedIcon {
        std::string url;
        std::string gameName;
    };
    void startQueuedIcons();
    void iconDownloadEnded();
    // Hands a downloaded icon to IconStore; false when there is nothing to save.
    bool startSavingIcon(petal::HttpResponse* response);
    void readSuperCrossPromoMode(json_t* root);
    // Whether the document read stops the promotion on purpose.
    void readPromoteNothing(json_t* root);
    // How many entries of `array` are read: at most `maximum`, the rest logged once as dropped.
    std::size_t readableCount(json_t* array, std::size_t maximum, const std::string& place) const;
    // Whether a document's text is short enough to be read; a longer one is logged.
    bool isReadableLength(std::size_t bytes) const;
    void reportProblem(const std::string& place, const std::string& problem) const;
    // `text` with the token of the request in flight replaced, for anything logged.
    std::string scrubbed(const std::string& text) const;

    bool devMode_ = false;
    std::string serviceUrl_;
    KiwoServiceDelegate* delegate_ = nullptr;
    petal::RefPtr<petal::Dictionary> adPlacementDictionay_;
    petal::RefPtr<petal::Array> crossPromoList_;
    bool superCrossPromoMode_ = false;
    bool promoteNothing_ = false;  // of the document being read
    std::string token_;
    std::string key_;            // of the request last made
    bool revalidating_ = false;  // the request in flight asks whether the cache changed
    ProblemSink problemSink_;
    bool downloadsIcons_ = true;
    std::deque<QueuedIcon> queuedIcons_;
    std::size_t iconsInFlight_ = 0;
};
