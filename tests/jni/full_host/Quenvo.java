package com.sdk.quenvo;

import com.zembrolia.Calls;

public final class Quenvo {
    public static void ShowAlertAD() { Calls.note(); }
    public static void moreApps() { Calls.note(); }
    public static void RewardVideoAD() { Calls.note(); }
    public static void AppOpenAD() { Calls.note(); }
    public static void bannerAdTop() { Calls.note(); }
    public static void bannerAdBottom() { Calls.note(); }
    public static void hideBanner() { Calls.note(); }
    public static void interstitialAd() { Calls.note(); }
    public static void rectangleBannerHide() { Calls.note(); }
    public static void showRectangleBanner(int position) { Calls.note(position); }
    public static void showIconAd(int left, int top, int width, int height) { Calls.note(left, top, width, height); }

    public static String isIconLoaded() { Calls.note(); return Calls.answer("NO"); }
    public static String isLoadinterstitialAd() { Calls.note(); return Calls.answer("YES"); }
    public static String isAlertLoaded() { Calls.note(); return null; }
    public static String bannerHeight() { Calls.note(); return Calls.answer("42"); }
}
