package com.kiwoapps.velora;

import org.petal.lib.HostCallRecord;
import org.petal.lib.PetalActivity;

/** The game's main activity: Petal's activity plus the Tapjoy connection. */
public class VeloraActivity extends PetalActivity {
    public static void requestTapjoy(String appId, String secretKey) {
        HostCallRecord.record("VeloraActivity.requestTapjoy", appId, secretKey);
    }
}
