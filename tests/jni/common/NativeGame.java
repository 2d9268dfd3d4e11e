package com.zembrolia;

public final class NativeGame {
    public static native void run(String assetFolder, String settingsFile);
    public static native void quit();
}
