#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "KiwoServiceDelegate.h"
#include "petal/Array.h"
#include "petal/Dictionary.h"
#include "petal/Ref.h"
#include "petal/RefPtr.h"

struct json_t;
struct json_error_t;

// Reads the configuration service's document (the game implementation) as the game does, with
// nothing of the network: keeps the ad-placement dictionary ("at_launch" → NetworkAdObj list),
// the promoted games (CrossPromo records sorted by priority) and the super cross-promotion mode,
// and tells the delegate. Each part read ends in exactly one delivery: the parsed result, or null
// for the dictionary and an empty array for the list. A part is merged into what is kept only
// when it was read whole; a part that fails falls back to the cache in the writable folder.
// KiwoHTTPServiceX, the game's client, adds the request and the icons; the configuration
// checker reads documents with this alone. Rendering thread only.
class GameImplementationReader : public petal::Ref {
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

    static GameImplementationReader* create();

    // The dictionary and the list, created empty first when missing.
    virtual petal::Dictionary* getAdPlacementDictionay();
    virtual void setAdPlacementDictionay(petal::Dictionary* dictionary);
    virtual petal::Array* getCrossPromoList();
    virtual void setCrossPromoList(petal::Array* list);
    virtual bool getSuperCrossPromoMode() const { return superCrossPromoMode_; }
    virtual void setSuperCrossPromoMode(bool mode) { superCrossPromoMode_ = mode; }
    virtual bool init();

    // Keeps a non-null delegate (not owned); null keeps the previous one.
    void setDelagate(KiwoServiceDelegate* delegate);
    KiwoServiceDelegate* getDelagate() const;

    // Starts the icon download of every record of `list`: the reader fetches nothing, the
    // game's client does.
    virtual void downloadIcons(petal::Array* /*list*/) {}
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
    // Where a game's icon is saved: the writable folder and IconFileName::of(name); ""
    // for an empty name, a path that never loads.
    static std::string localImagePathFor(const std::string& gameName);

    // Where each problem of a document is reported as it is read, with its place in the
    // document ("adPlacementPriorities[1].adPriorities"); the checker tool listens here.
    using ProblemSink = std::function<void(const std::string& place, const std::string& problem)>;
    void setProblemSink(ProblemSink sink) { problemSink_ = std::move(sink); }

protected:
    // Loads a whole text as JSON; a NUL byte inside it is an error like any other stray byte,
    // while a "\u0000" escape is read into its string (a name may hold one; its icon file is
    // encoded).
    static json_t* loadDocument(const std::string& text, json_error_t& error);
    void readSuperCrossPromoMode(json_t* root);
    // Whether the document read stops the promotion on purpose.
    void readPromoteNothing(json_t* root);
    // Whether a document's text is short enough to be read; a longer one is logged.
    bool isReadableLength(std::size_t bytes) const;
    void reportProblem(const std::string& place, const std::string& problem) const;

    std::string key_;  // of the request last made: it names the cache read

private:
    // How many entries of `array` are read: at most `maximum`, the rest logged once as dropped.
    std::size_t readableCount(json_t* array, std::size_t maximum, const std::string& place) const;

    KiwoServiceDelegate* delegate_ = nullptr;
    petal::RefPtr<petal::Dictionary> adPlacementDictionay_;
    petal::RefPtr<petal::Array> crossPromoList_;
    bool superCrossPromoMode_ = false;
    bool promoteNothing_ = false;  // of the document being read
    ProblemSink problemSink_;
};
