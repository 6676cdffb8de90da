#pragma once

#include <string>

#include "KiwoHTTPServiceX.h"
#include "KiwoServiceDelegate.h"
#include "petal/Ref.h"
#include "petal/RefPtr.h"

// The configuration service as the rest of the game sees it: one shared instance, created on
// first use and kept for the whole run, over the worker that sends the requests and keeps
// their results (KiwoHTTPServiceX).
class KiwoGRPServer : public petal::Ref {
public:
    static KiwoGRPServer* instance();

    bool init();

    void setAdDelegate(KiwoServiceDelegate* delegate);
    // Asks the service for the game's configuration (or reads the cache when offline); every
    // call makes a request.
    void gameImplementationAPI(const std::string& key, const std::string& email,
                               const std::string& token);
    void setDevMode(bool devMode);
    bool isDevMode() const;
    // Replaces the build-time service addresses for the rest of the run (empty: back to them).
    void setServiceUrl(const std::string& url);
    bool isSuperCrossPromoMode() const;
    petal::Dictionary* getAdPlacementData();
    petal::Array* getCrossPromoData();
    KiwoHTTPServiceX* getHTTPService() const { return service_; }

private:
    KiwoGRPServer() = default;

    petal::RefPtr<KiwoHTTPServiceX> service_;
};
