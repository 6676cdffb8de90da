/*
 * Runs the game's own reader over a document and turns the outcome into plain values, errors,
 * warnings and a printable report. The reader delivers placements through its own dictionary,
 * promoted games through the delegate, and problems through a sink that sorts them into the two
 * lists. Members it does not judge are then examined in a second parse with jansson, and the
 * copied values are checked last. The order matters: the promoteNothing check may withdraw an
 * error the reader has already reported, and the final checks see only what was copied before the
 * client is released.
 */
#include "DocumentCheck.h"

#include <fcntl.h>
#include <jansson.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "AdNetwork.h"
#include "CrossPromo.h"
#include "GameImplementationReader.h"
#include "JsonHolder.h"
#include "KiwoServiceDelegate.h"
#include "NetworkAdObj.h"
#include "StoreLink.h"
#include "petal/AutoreleasePool.h"
#include "petal/FileUtils.h"

namespace {

// Keeps what the client delivers.
struct Collector : KiwoServiceDelegate {
    void onAdMediationResponse(petal::Dictionary*) override {}
    void onCrossPromoResponse(petal::Array* list, bool superMode) override {
        games = list;
        this->superMode = superMode;
    }
    petal::RefPtr<petal::Array> games;
    bool superMode = false;
};

// The client logs every step to standard error; the report is all a publisher needs.
class QuietStandardError {
public:
    // Redirects the descriptor itself, so raw writes are silenced as well as stdio, for the whole
    // process while the object lives. The flush sends text already buffered to the real standard
    // error; the one in the destructor sends text buffered meanwhile to /dev/null before the old
    // descriptor returns.
    QuietStandardError() : saved_(::dup(STDERR_FILENO)) {
        std::fflush(stderr);
        int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

bool isKnownPlacement(const std::string& tag) {
    return tag == "at_launch" || tag == "at_mid" || tag == "at_end";
}

bool isKnownType(const std::string& type) {
    return type == "Interstitial" || type == "Banner" || type == "Video";
}

bool isWebAddress(const std::string& url) {
    // The match is case-sensitive and covers the prefix alone. A string shorter than the prefix
    // simply compares unequal, so an empty address is refused without a length test.
    return url.compare(0, 7, "http://") == 0 || url.compare(0, 8, "https://") == 0;
}

// What the game makes of "crossPromoMode": the client's value when the member is a boolean.
std::string modeOf(json_t* root, bool clientMode) {
    json_t* member = json_object_get(root, "crossPromoMode");
    // A JSON null is a present member, so it counts as ignored, not as unset. For a boolean the
    // text shows what the client made of it rather than the raw member.
    return json_is_boolean(member) ? (clientMode ? "true" : "false")
           : member != nullptr     ? "ignored (not a boolean)"
                                   : "not set";
}

// Must equal, character for character, the line the sink builds from place, ": " and problem,
// because checkPromoteNothing() finds the error to withdraw by comparing whole strings.
const char* const kEmptyListProblem = "crossPromo.crossPromoDetails: empty";

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

}  // namespace

DocumentCheck DocumentCheck::read(const std::string& text) {
    DocumentCheck check;
    // Icon paths are made in a writable folder of the check's own; nothing is written there.
    std::string folder = (std::filesystem::temp_directory_path() / "velora-config-XXXXXX").string();
    // mkdtemp() replaces the trailing XXXXXX in place, so folder holds the real name afterwards.
    // Without a folder the path points at one that is not expected to exist, and the cleanup below
    // is skipped.
    const bool madeFolder = ::mkdtemp(folder.data()) != nullptr;
    petal::FileUtils::sharedFileUtils()->setWritablePath(madeFolder ? folder : "/nonexistent");

    // Declared before the client, so the delegate outlives the reader that is given its address.
    Collector collector;
    // The game's own reading of the document, without its requests and icon downloads.
    petal::RefPtr<GameImplementationReader> client = GameImplementationReader::create();
    bool unreadable = false;
    client->setProblemSink([&](const std::string& place, const std::string& problem) {
        // The mode is the one member the game ignores rather than falls back for.
        std::vector<std::string>& list = place == "crossPromoMode" ? check.warnings : check.errors;
        const std::string line = place + ": " + problem;
        // Both passes read the same text and can meet the same problem, so a line is kept once per
        // list.
        if (std::find(list.begin(), list.end(), line) == list.end()) {
            list.push_back(line);
        }
        // These places mean that the text as a whole did not load. The flag stays set once raised,
        // which skips the second pass and the raw member checks.
        unreadable = unreadable || place == "document" || place.compare(0, 5, "line ") == 0;
    });
    {
        QuietStandardError quiet;
        client->setDelagate(&collector);
        client->parseResponseFromFile(text, GameImplementationReader::kAdPart);
        // A document that does not load is reported once, not once per part.
        if (!unreadable) {
            client->parseResponseFromFile(text, GameImplementationReader::kCrossPromoPart);
        }
    }
    if (unreadable) {
        check.mode = check.promoteNothing = check.minInterstitialSeconds = "not read";
    } else {
        // Jansson lookups accept a null root and return null, so should this parse fail, the
        // members would read as not set instead of crashing.
        JsonHolder root{json_loadb(text.data(), text.size(), 0, nullptr)};
        check.mode = modeOf(root.value, client->getSuperCrossPromoMode());
        check.checkPromoteNothing(root.value);
        check.checkMinInterstitialSeconds(root.value);
    }

    // Placements read before a broken one are shown too, with their own problems.
    {
        for (const auto& entry : *client->getAdPlacementDictionay()) {
            Placement placement{entry.first, {}};
            for (petal::Ref* object : *static_cast<petal::Array*>(entry.second)) {
                auto* network = static_cast<NetworkAdObj*>(object);
                // The braces fill Network in declaration order: id is looked up from the name,
                // while getAdID() supplies index, the number shown in the report.
                placement.networks.push_back(
                    {network->getAdName(), AdNetwork::idOfConfigurationName(network->getAdName()),
                     network->getAdID(), network->getAdPriority(), network->getAdType()});
            }
            check.placements.push_back(placement);
        }
    }
    if (collector.games) {
        for (petal::Ref* object : *collector.games) {
            auto* game = static_cast<CrossPromo*>(object);
            // iconSaved records only that the name yields a local path; it does not show that an
            // image file exists.
            check.games.push_back(
                {game->name(), game->getPriority(), game->packageName(), game->imageUrl(),
                 game->marketUrl(), game->gameImplementationKey(),
                 !GameImplementationReader::localImagePathFor(game->name()).empty()});
        }
    }
    // Everything needed from the client has been copied into plain strings and numbers by now, so
    // it can be released and the pool drained. Games are still held by the collector until the
    // function returns.
    client.reset();
    petal::AutoreleasePool::shared().drain();
    if (madeFolder) {
        // The error_code overload keeps a failed cleanup from throwing and losing the finished
        // check.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    check.checkWhatWasRead();
    return check;
}

// "promoteNothing": true says the empty list is meant. Only then is it accepted, and only when
// the list is there and empty: a list by accident empty or broken still leaves the game its cache.
void DocumentCheck::checkPromoteNothing(json_t* root) {
    json_t* flag = json_object_get(root, "promoteNothing");
    if (flag == nullptr) {
        promoteNothing = "not set";
        return;
    }
    if (!json_is_boolean(flag)) {
        promoteNothing = "ignored (not a boolean)";
        warnings.push_back("promoteNothing: not a boolean, ignored");
        return;
    }
    promoteNothing = json_is_true(flag) ? "true" : "false";
    if (!json_is_true(flag)) {
        return;
    }
    // A missing crossPromo passes null through both lookups, and a null or non-array has size 0.
    // Such a document enters neither branch, so the reader's errors for it stand; only a real,
    // empty array withdraws the empty-list error.
    json_t* details = json_object_get(json_object_get(root, "crossPromo"), "crossPromoDetails");
    if (json_is_array(details) && json_array_size(details) == 0) {
        errors.erase(std::remove(errors.begin(), errors.end(), kEmptyListProblem), errors.end());
    } else if (json_array_size(details) > 0) {
        errors.push_back(
            "promoteNothing: true, but crossPromo.crossPromoDetails lists games (empty the list "
            "or drop the flag)");
    }
}

// The least time between two interstitials, for this game: a whole number of seconds.
void DocumentCheck::checkMinInterstitialSeconds(json_t* root) {
    json_t* seconds = json_object_get(root, "minInterstitialSeconds");
    if (seconds == nullptr) {
        minInterstitialSeconds = "not set";
        return;
    }
    // Jansson keeps integers and reals apart, so 30 passes while 30.0 and "30" are refused. 0 is
    // allowed, -1 is not, and the upper bound keeps the value within an int. A JSON null is
    // refused too, since it is present.
    if (!json_is_integer(seconds) || json_integer_value(seconds) < 0 ||
        json_integer_value(seconds) > INT_MAX) {
        minInterstitialSeconds = "refused";
        errors.push_back("minInterstitialSeconds: not a whole number of seconds from 0 to " +
                         std::to_string(INT_MAX));
        return;
    }
    minInterstitialSeconds = std::to_string(json_integer_value(seconds));
}

// Works on the copied values alone. What the game would merely skip becomes a warning; a link that
// is present but leads to no store is the one error raised here, while an empty link only warns.
void DocumentCheck::checkWhatWasRead() {
    for (const Placement& placement : placements) {
        const std::string place = "placement " + quoted(placement.tag);
        if (!isKnownPlacement(placement.tag)) {
            warnings.push_back(place + ": the mediation reads only at_launch, at_mid and at_end");
        }
        for (const Network& network : placement.networks) {
            const std::string at = place + " network " + std::to_string(network.index);
            if (network.id == 0) {
                warnings.push_back(at + ": " + quoted(network.name) + " is no known network");
            }
            if (!isKnownType(network.type)) {
                warnings.push_back(at + ": type " + quoted(network.type) +
                                   " is not Interstitial, Banner or Video");
            }
        }
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
        const Game& game = games[i];
        const std::string at = "promoted game " + quoted(game.name);
        if (!game.iconSaved) {
            warnings.push_back(at +
                               ": no name: no icon is fetched and the banner uses its "
                               "built-in list");
        }
        if (!isWebAddress(game.icon)) {
            warnings.push_back(at + ": the icon " + quoted(game.icon) + " is no web address");
        }
        if (game.market.empty()) {
            warnings.push_back(at + ": no link, touching the icon does nothing");
        } else if (!StoreLink::isStoreAddress(game.market)) {
            errors.push_back(at + ": the link " + quoted(game.market) +
                             " is no store address (market://, or https:// to " +
                             StoreLink::hostList() + ")");
        }
    }
}

std::string DocumentCheck::report(bool strict) const {
    std::string out = "crossPromoMode: " + mode + "\n";
    out += "promoteNothing: " + promoteNothing + "\n";
    out += "minInterstitialSeconds: " + minInterstitialSeconds + "\n";
    out += "placements (" + std::to_string(placements.size()) + "):\n";
    for (const Placement& placement : placements) {
        out += "  " + placement.tag + "\n";
        for (const Network& network : placement.networks) {
            out += "    " + std::to_string(network.index) + ". " + network.name + " (id " +
                   std::to_string(network.id) + ", " + AdNetwork::displayName(network.id) + ") " +
                   network.type + " priority " + std::to_string(network.priority) + "\n";
        }
    }
    out += "promoted games, in the order shown (" + std::to_string(games.size()) + "):\n";
    for (std::size_t i = 0; i < games.size(); ++i) {
        const Game& game = games[i];
        out += "  " + std::to_string(i + 1) + ". " + game.name + " priority " +
               std::to_string(game.priority) + " package " + game.package + " icon " + game.icon +
               "\n";
    }
    for (const std::string& error : errors) {
        out += "error: " + error + "\n";
    }
    for (const std::string& warning : warnings) {
        out += "warning: " + warning + "\n";
    }
    // Errors decide first, whatever strict says. With no errors and one warning, strict ends in
    // "document refused: --strict and 1 warning", while the default ends in "document usable".
    if (!usable()) {
        out += "document NOT usable\n";
    } else if (!accepted(strict)) {
        out += "document refused: --strict and " + std::to_string(warnings.size()) +
               (warnings.size() == 1 ? " warning\n" : " warnings\n");
    } else {
        out += "document usable\n";
    }
    return out;
}
