package org.petal.lib;

/** Petal's host activity: the services the engine itself asks of its host. */
public class PetalActivity {
    public static void openURL(String url) {
        HostCallRecord.record("PetalActivity.openURL", url);
    }
}
