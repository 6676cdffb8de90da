#pragma once

// Tells the host which audience the ads are for. The launch calls it before any ad network
// starts, so every network the host starts treats its requests as child-directed (no
// personalised ads, no ad identifiers collected). A host without the method is unaffected.
class ChildDirectedX {
public:
    // The build's audience: children unless VELORA_CHILD_DIRECTED is OFF.
    static void tellHost();
    static void setChildDirected(bool childDirected);
};
