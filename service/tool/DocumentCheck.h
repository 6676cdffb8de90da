#pragma once

#include <string>
#include <vector>

struct json_t;

// A configuration document read exactly as the game reads it (the client's own parser), with
// every problem at its place in the document. Errors make a part unusable (the game would fall
// back to its cache for it, or the part is refused outright: a link that is no store address, a
// malformed interstitial interval); warnings are things the game reads but quietly ignores or
// cannot use. Beside the client's members it knows the optional top-level "promoteNothing" (true
// with an empty "crossPromoDetails": stop promoting on purpose) and "minInterstitialSeconds".
class DocumentCheck {
public:
    struct Network {
        std::string name;
        int id = 0;  // the mediation's network id, 0 when the name is unknown
        int index = 0;
        int priority = 0;
        std::string type;
    };
    struct Placement {
        std::string tag;
        std::vector<Network> networks;
    };
    struct Game {
        std::string name;
        int priority = 0;
        std::string package;
        std::string icon;
        std::string market;
        std::string key;
        bool iconSaved = false;  // false: the game has no name, so no icon is fetched
    };

    static DocumentCheck read(const std::string& text);

    bool usable() const { return errors.empty(); }
    // Usable, and under `strict` free of warnings too.
    bool accepted(bool strict) const { return usable() && (!strict || warnings.empty()); }
    // The whole report, as the command line prints it.
    std::string report(bool strict = false) const;

    std::string mode;                    // "true", "false", or "not set"
    std::string promoteNothing;          // "true", "false", or "not set"
    std::string minInterstitialSeconds;  // the number, or "not set"
    std::vector<Placement> placements;
    std::vector<Game> games;  // in the order the game shows them
    std::vector<std::string> errors;
    std::vector<std::string> warnings;

private:
    void checkTopLevel(const std::string& text);
    void checkPromoteNothing(json_t* root);
    void checkMinInterstitialSeconds(json_t* root);
    void checkWhatWasRead();
};
