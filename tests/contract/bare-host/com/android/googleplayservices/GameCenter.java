package com.android.googleplayservices;

/** A host without a games service: none of the methods the library calls. */
public final class GameCenter {
    private GameCenter() {}
}
