package com.zembrolia;

/** Only for the game thread, while the game runs. */
final class Probe {
    static native int windowWidth();
    static native int windowHeight();
    /** Runs each operation of both bridges once, and returns what the queries answered. */
    static native String callEverything();
    /** From now on each reward event comes back as an analytics event. */
    static native void listenForRewards();
}
