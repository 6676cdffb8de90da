#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "petal/RefPtr.h"

class SimulatedAdCard;

// Advertising networks simulated on the desktop: the host methods of Chartboost, Heyzap,
// AdMob, Leadbolt and InMobi, registered in the bridge's table, answering as real networks
// would through the host callbacks, after a delay on the virtual clock.
//
// Each network named in the command line's plan fills or fails, after 0.5 s ("fills",
// "fails"), 3 s ("slow", which fills) or a delay of its own ("fills:1.5"); networks not named
// stay missing. An interstitial load is answered for every placement the game prepares
// ("game_start", "game_end"), once per load: further requests while loading or while ads of
// that load are unshown are not loaded again. A show uses one loaded ad and puts a labelled
// full-screen card over the running scene, which a click closes; Heyzap's incentivised ad
// rewards the player when closed. A banner request is answered with a loaded or failed banner.
// Cards belong to the host, not to the game's frame: they hide while the game's photograph is
// drawn. Everything is reported to the host's trace.
class SimulatedAdNetworks {
public:
    struct Behaviour {
        bool fills = true;
        double delay = 0.5;
    };
    using Plan = std::map<std::string, Behaviour>;
    using Reporter = std::function<void(const std::string& message)>;

    static constexpr double kDelaySeconds = 0.5;
    static constexpr double kSlowDelaySeconds = 3;

    // "heyzap=fills,chartboost=slow,admob=fails:1" (lower-case names, "all" for every network);
    // false, with the reason in `error`, for an unknown network or behaviour or a bad delay.
    static bool parsePlan(const std::string& text, Plan& plan, std::string& error);
    static const std::vector<std::string>& networkNames();

    SimulatedAdNetworks(Plan plan, Reporter report);
    ~SimulatedAdNetworks();
    SimulatedAdNetworks(const SimulatedAdNetworks&) = delete;
    SimulatedAdNetworks& operator=(const SimulatedAdNetworks&) = delete;

    void registerMethods();
    // Hides (or shows again) the cards that are up.
    void setCardsHidden(bool hidden);

private:
    struct Network;

    void loadInterstitial(Network& network);
    void showInterstitial(Network& network, const std::string& detail);
    void loadIncentive(Network& network);
    void showIncentive(Network& network);
    void loadBanner(Network& network);
    void showCard(Network& network, const std::string& kind, const std::string& detail,
                  bool rewards);
    void later(double seconds, std::function<void()> event);
    Network* find(const std::string& name);

    std::vector<std::unique_ptr<Network>> networks_;
    std::vector<SimulatedAdCard*> cards_;  // up; owned by their scenes
    Reporter report_;
    petal::RefPtr<petal::Ref> clock_;  // the scheduler's target for delayed answers
    unsigned nextEvent_ = 0;
};
