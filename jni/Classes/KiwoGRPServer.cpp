/*
 * Passes the calls of the game on to one KiwoHTTPServiceX, which holds the settings and the
 * results; this class keeps nothing but the reference to it. instance() runs init before it hands
 * the object out, and the other methods use service_ without a check, so init has to come first.
 */
#include "KiwoGRPServer.h"

KiwoGRPServer* KiwoGRPServer::instance() {
    static KiwoGRPServer* shared = [] {
        auto* server = new KiwoGRPServer();
        server->init();
        return server;
    }();
    return shared;
}

bool KiwoGRPServer::init() {
    // create() returns an autoreleased object; the RefPtr member is what keeps it alive
    // afterwards.
    service_ = KiwoHTTPServiceX::create();
    return true;
}

void KiwoGRPServer::setAdDelegate(KiwoServiceDelegate* delegate) {
    service_->setDelagate(delegate);
}

void KiwoGRPServer::gameImplementationAPI(const std::string& key, const std::string& email,
                                          const std::string& token) {
    service_->makeGameImplementationCall(key, email, token);
}

void KiwoGRPServer::setDevMode(bool devMode) {
    service_->setDevMode(devMode);
}

bool KiwoGRPServer::isDevMode() const {
    return service_->isDevMode();
}

void KiwoGRPServer::setServiceUrl(const std::string& url) {
    service_->setServiceUrl(url);
}

bool KiwoGRPServer::isSuperCrossPromoMode() const {
    return service_->getSuperCrossPromoMode();
}

petal::Dictionary* KiwoGRPServer::getAdPlacementData() {
    return service_->getAdPlacementDictionay();
}

petal::Array* KiwoGRPServer::getCrossPromoData() {
    return service_->getCrossPromoList();
}
