package com.kiwoapps.AdNetworks;

/** A host whose advertising and service class offers none of the methods the library calls. */
public final class AdsHandler {
    private AdsHandler() {}
}
