/*
 * Plays the part of the ad networks on a desktop host: it answers the game's ad calls and reports
 * results back through HostCallbacks. A plan says which networks exist and whether and how fast
 * their loads fill. registerMethods binds the host methods of those networks; a load call
 * schedules its result on the director's scheduler, and a show call uses up a loaded ad and puts a
 * SimulatedAdCard over the running scene. The handlers and scheduled events point back into this
 * object, so it must outlive the calls it serves.
 */
#include "SimulatedAdNetworks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>

#include "AdHostMethods.h"
#include "AdNetwork.h"
#include "HostBridge.h"
#include "HostCallbacks.h"
#include "SimulatedAdCard.h"
#include "petal/Director.h"
#include "petal/Ref.h"
#include "petal/Scene.h"
#include "petal/Scheduler.h"

namespace {

// One interstitial load reports its result for each of these, and the length of the list is also
// the number of ads a load brings.
const char* const kPlacements[] = {"game_start", "game_end"};
const char* const kIncentivePlacement = "game_incentive";

// Adds nothing to Ref: it serves as the identity under which this object's timers are scheduled,
// so that they can be cancelled together.
class SchedulerTarget : public petal::Ref {};

std::string seconds(double value) {
    std::ostringstream text;
    text << value << " s";
    return text.str();
}

// `delay` is written even when the text is refused. The empty text is tested for because strtod
// would read it as 0 and stop at its end.
bool parseDelay(const std::string& text, double& delay) {
    char* end = nullptr;
    delay = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(delay) && delay >= 0 && delay <= 3600;
}

// The kind sets a default delay, which a part after the colon replaces: "slow" keeps
// kSlowDelaySeconds, and "slow:5" fills after 5 s. "fills:" is refused, since its delay is empty.
bool parseBehaviour(const std::string& text, SimulatedAdNetworks::Behaviour& behaviour) {
    const std::size_t colon = text.find(':');
    const std::string kind = text.substr(0, colon);
    if (kind == "fills" || kind == "fails") {
        behaviour = {kind == "fills", SimulatedAdNetworks::kDelaySeconds};
    } else if (kind == "slow") {
        behaviour = {true, SimulatedAdNetworks::kSlowDelaySeconds};
    } else {
        return false;
    }
    return colon == std::string::npos || parseDelay(text.substr(colon + 1), behaviour.delay);
}

}  // namespace

// The state of one network. Interstitials are counted in loadedAds, from 0 up to the number of
// placements, while an incentivised ad is simply loaded or not; the two kinds load independently.
// Scheduled events hold references to a Network, so it lives behind a unique_ptr and keeps its
// address when the vector grows.
struct SimulatedAdNetworks::Network {
    std::string name;
    std::string displayName;
    int id;
    Behaviour behaviour;
    bool loading = false;
    int loadedAds = 0;
    bool incentiveLoading = false;
    bool incentiveLoaded = false;
};

// These names must agree with the table in the constructor. A name listed here alone would be
// accepted in a plan and then create no network.
const std::vector<std::string>& SimulatedAdNetworks::networkNames() {
    static const std::vector<std::string> names = {"chartboost", "heyzap", "admob", "leadbolt",
                                                   "inmobi"};
    return names;
}

// Entries apply from left to right and later ones win: "all=fills,admob=fails" leaves every
// network filling except admob, while the reverse order makes admob fill too. The entries are
// added to what `plan` already holds, and those before a bad entry stay in it.
bool SimulatedAdNetworks::parsePlan(const std::string& text, Plan& plan, std::string& error) {
    std::istringstream entries(text);
    for (std::string entry; std::getline(entries, entry, ',');) {
        const std::size_t equals = entry.find('=');
        const std::string name = entry.substr(0, equals);
        Behaviour behaviour;
        if (equals == std::string::npos || !parseBehaviour(entry.substr(equals + 1), behaviour)) {
            error = "--ads wants NETWORK=fills|fails|slow[:SECONDS], not \"" + entry + "\"";
            return false;
        }
        const auto& names = networkNames();
        if (name == "all") {
            for (const std::string& each : names) {
                plan[each] = behaviour;
            }
        } else if (std::find(names.begin(), names.end(), name) != names.end()) {
            plan[name] = behaviour;
        } else {
            error = "--ads knows chartboost, heyzap, admob, leadbolt, inmobi and all, not \"" +
                    name + "\"";
            return false;
        }
    }
    if (plan.empty()) {
        error = "--ads names no network";
        return false;
    }
    return true;
}

// Creates a network for each known name in the plan; the others don't exist for the rest of this
// object's life. The vector isn't added to afterwards.
SimulatedAdNetworks::SimulatedAdNetworks(Plan plan, Reporter report)
    : report_(std::move(report)), clock_(petal::RefPtr<petal::Ref>::adopt(new SchedulerTarget())) {
    const std::pair<const char*, std::pair<const char*, int>> known[] = {
        {"chartboost", {"Chartboost", AdNetwork::kChartboost}},
        {"heyzap", {"Heyzap", AdNetwork::kHeyzap}},
        {"admob", {"AdMob", AdNetwork::kAdMob}},
        {"leadbolt", {"Leadbolt", AdNetwork::kLeadbolt}},
        {"inmobi", {"InMobi", AdNetwork::kInMobi}},
    };
    for (const auto& [name, identity] : known) {
        const auto found = plan.find(name);
        if (found != plan.end()) {
            networks_.push_back(std::make_unique<Network>(
                Network{name, identity.first, identity.second, found->second}));
        }
    }
}

SimulatedAdNetworks::~SimulatedAdNetworks() {
    // Events still waiting hold `this` and references to networks, so they must be cancelled
    // before those go away.
    petal::Director::sharedDirector()->getScheduler()->unscheduleAllForTarget(clock_);
}

// Null means that the plan left the network out. The pointer stays owned by networks_.
SimulatedAdNetworks::Network* SimulatedAdNetworks::find(const std::string& name) {
    for (const auto& network : networks_) {
        if (network->name == name) {
            return network.get();
        }
    }
    return nullptr;
}

// Networks missing from the plan get no methods at all. The lambdas keep raw pointers to networks,
// which last as long as this object does.
void SimulatedAdNetworks::registerMethods() {
    using M = AdHostMethods;
    // Adapts a handler that returns nothing to the bridge, which wants a value back from each
    // call.
    auto serve = [](M::Id id, std::function<void(const std::vector<HostArg>&)> handler) {
        const AdHostMethod& method = M::get(id);
        HostBridge::registerMethod(method.classPath, method.name, method.signature,
                                   [handler](const std::vector<HostArg>& args) {
                                       handler(args);
                                       return HostValue::none();
                                   });
    };
    // For calls that need no answer: they are registered so that the game can make them, but have
    // no effect.
    auto ignore = [](const std::vector<HostArg>&) {};
    auto text = [](const std::vector<HostArg>& args) {
        return args.empty() ? std::string() : args[0].text;
    };
    if (Network* chartboost = find("chartboost")) {
        for (M::Id id : {M::ChartboostSetAppId, M::ChartboostSetAppSignature,
                         M::ChartboostStartSession, M::ChartboostCacheMoreApps}) {
            serve(id, ignore);
        }
        serve(M::ChartboostCacheInterstitial,
              [this, chartboost](const auto&) { loadInterstitial(*chartboost); });
        serve(M::ChartboostShowInterstitial, [this, chartboost, text](const auto& args) {
            showInterstitial(*chartboost, "location \"" + text(args) + "\"");
        });
        // Needs no earlier load and leaves the count of loaded interstitials as it is.
        serve(M::ChartboostShowMoreApps, [this, chartboost](const auto&) {
            showCard(*chartboost, "more apps", "the publisher's other games", false);
        });
    }
    if (Network* heyzap = find("heyzap")) {
        serve(M::HeyzapInitInterstitial,
              [this, heyzap](const auto&) { loadInterstitial(*heyzap); });
        serve(M::HeyzapShowInterstitial, [this, heyzap, text](const auto& args) {
            showInterstitial(*heyzap, "tag \"" + text(args) + "\"");
        });
        serve(M::HeyzapInitIncentiveAd, [this, heyzap](const auto&) { loadIncentive(*heyzap); });
        serve(M::HeyzapShowIncentiveAd, [this, heyzap](const auto&) { showIncentive(*heyzap); });
    }
    if (Network* admob = find("admob")) {
        serve(M::AdMobInitInterstitial, [this, admob](const auto&) { loadInterstitial(*admob); });
        serve(M::AdMobPresentInterstitial,
              [this, admob](const auto&) { showInterstitial(*admob, "presented"); });
        serve(M::AdMobInitBanner, [this, admob](const auto&) { loadBanner(*admob); });
        serve(M::AdMobHideBanner, [this](const auto&) { report_("ads: AdMob banner hidden"); });
    }
    if (Network* leadbolt = find("leadbolt")) {
        serve(M::LeadboltStartAds, [this, leadbolt](const auto&) { loadBanner(*leadbolt); });
        serve(M::LeadboltHideBannerAds,
              [this](const auto&) { report_("ads: Leadbolt banner hidden"); });
    }
    if (Network* inmobi = find("inmobi")) {
        serve(M::InMobiInitBanner, [this, inmobi](const auto&) { loadBanner(*inmobi); });
    }
}

// The result comes from the scheduler and not from within the game's own call, as it would with a
// real network. Each event gets a new key, "simulated-ad-0", "simulated-ad-1" and so on, so that
// events waiting under the same target stay apart.
void SimulatedAdNetworks::later(double delay, std::function<void()> event) {
    const std::string key = "simulated-ad-" + std::to_string(nextEvent_++);
    petal::Director::sharedDirector()->getScheduler()->schedule(
        [event](float) { event(); }, clock_, key, 0, 0, static_cast<float>(delay), false);
}

void SimulatedAdNetworks::loadInterstitial(Network& network) {
    // A call while a load is running or ads are left does nothing and brings no second result. The
    // next load can start after a failure or once both ads have been shown.
    if (network.loading || network.loadedAds > 0) {
        return;
    }
    network.loading = true;
    const Behaviour behaviour = network.behaviour;
    report_("ads: " + network.displayName + " loads an interstitial, " +
            (behaviour.fills ? "ready" : "failing") + " in " + seconds(behaviour.delay));
    later(behaviour.delay, [this, &network, behaviour] {
        // The state is settled before the callbacks run, because the game may answer one by
        // loading or showing at once. After a failure, for instance, a new load asked for in the
        // first callback is accepted, and one asked for in the second is then ignored as already
        // running.
        network.loading = false;
        if (behaviour.fills) {
            // Two placements give two ads. The count belongs to the network and not to a
            // placement, so the same placement may use up both.
            network.loadedAds = static_cast<int>(std::size(kPlacements));
            report_("ads: " + network.displayName + " interstitial ready");
        } else {
            report_("ads: " + network.displayName + " interstitial failed to load");
        }
        for (const char* placement : kPlacements) {
            if (behaviour.fills) {
                HostCallbacks::interstitialReady(network.id, placement);
            } else {
                HostCallbacks::interstitialFailedToLoad(network.id, placement);
            }
        }
    });
}

void SimulatedAdNetworks::showInterstitial(Network& network, const std::string& detail) {
    if (network.loadedAds == 0) {
        report_("ads: " + network.displayName + " has no interstitial to show");
        return;
    }
    network.loadedAds -= 1;
    showCard(network, "interstitial", detail, false);
}

// Works like loadInterstitial but with its own flags, and reports for the single incentive
// placement. The behaviour is copied into the event, while the network is held by reference
// because its flags change there.
void SimulatedAdNetworks::loadIncentive(Network& network) {
    if (network.incentiveLoading || network.incentiveLoaded) {
        return;
    }
    network.incentiveLoading = true;
    const Behaviour behaviour = network.behaviour;
    report_("ads: " + network.displayName + " loads an incentivised ad");
    later(behaviour.delay, [&network, behaviour] {
        network.incentiveLoading = false;
        network.incentiveLoaded = behaviour.fills;
        if (behaviour.fills) {
            HostCallbacks::interstitialReady(network.id, kIncentivePlacement);
        } else {
            HostCallbacks::interstitialFailedToLoad(network.id, kIncentivePlacement);
        }
    });
}

void SimulatedAdNetworks::showIncentive(Network& network) {
    if (!network.incentiveLoaded) {
        report_("ads: " + network.displayName + " has no incentivised ad to show");
        return;
    }
    // One load serves one show; the next needs a new load. The last argument makes a click on the
    // card pay the reward.
    network.incentiveLoaded = false;
    showCard(network, "incentivised ad", "watch to the end for a reward", true);
}

// Keeps no loading state, so each call schedules a result of its own.
void SimulatedAdNetworks::loadBanner(Network& network) {
    const Behaviour behaviour = network.behaviour;
    report_("ads: " + network.displayName + " loads a banner");
    later(behaviour.delay, [this, &network, behaviour] {
        if (behaviour.fills) {
            report_("ads: " + network.displayName + " banner shown");
            HostCallbacks::bannerLoaded(network.id);
        } else {
            report_("ads: " + network.displayName + " banner failed to load");
            HostCallbacks::bannerFailedToLoad(network.id);
        }
    });
}

void SimulatedAdNetworks::showCard(Network& network, const std::string& kind,
                                   const std::string& detail, bool rewards) {
    petal::Scene* scene = petal::Director::sharedDirector()->getRunningScene();
    const std::string what = network.displayName + " " + kind;
    // Without a scene there is no card, so nothing will be closed later and no reward can follow.
    if (scene == nullptr) {
        report_("ads: no scene to show the " + what + " over");
        return;
    }
    report_("ads: " + what + " shown (" + detail + ")");
    // Runs long after showCard has returned, so the text and the reward flag are captured by
    // value. The card leaves cards_ first, which keeps setCardsHidden from reaching one that has
    // closed. A reward takes a click: a card that goes with its scene pays nothing.
    auto closed = [this, what, rewards](SimulatedAdCard* card, bool byClick) {
        cards_.erase(std::remove(cards_.begin(), cards_.end(), card), cards_.end());
        report_("ads: " + what + (byClick ? " closed" : " gone with its scene"));
        if (byClick && rewards) {
            HostCallbacks::rewardUser();
        }
    };
    SimulatedAdCard* card = SimulatedAdCard::create(what, detail, closed);
    scene->addChild(card, SimulatedAdCard::kZOrder);
    cards_.push_back(card);
}

// Changes the cards that are up at this moment. They stay in their scene and in cards_, so a later
// call can show them again.
void SimulatedAdNetworks::setCardsHidden(bool hidden) {
    for (SimulatedAdCard* card : cards_) {
        card->setVisible(!hidden);
    }
}
