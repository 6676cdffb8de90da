#pragma once

// Airpush through the host.
class Airpush {
public:
    static void startAirpushSmartAds();
    static void startAirpushAllAds();
};
