package com.kiwoapps.AdNetworks;

import org.petal.lib.HostCallRecord;

/**
 * The Chartboost client's bridge: the shared client's operations as the library calls them.
 * This desktop edition records every call on {@link HostCallRecord}.
 */
public final class ChartboostBridge {
    private ChartboostBridge() {}

    public static void setAppId(String appId) {
        HostCallRecord.record("ChartboostBridge.setAppId", appId);
    }

    public static void setAppSignature(String signature) {
        HostCallRecord.record("ChartboostBridge.setAppSignature", signature);
    }

    public static void startSession() {
        HostCallRecord.record("ChartboostBridge.startSession");
    }

    public static void cacheInterstitial(String location) {
        HostCallRecord.record("ChartboostBridge.cacheInterstitial", location);
    }

    public static void showInterstitial(String location) {
        HostCallRecord.record("ChartboostBridge.showInterstitial", location);
    }

    public static void cacheMoreApps() {
        HostCallRecord.record("ChartboostBridge.cacheMoreApps");
    }

    public static void showMoreApps() {
        HostCallRecord.record("ChartboostBridge.showMoreApps");
    }
}
