package com.zembrolia;

public final class GameActivity {
    public static void shareLink() { Calls.note(); }
    public static void Review_Popup() { Calls.note(); }
    public static void AppOpenMethod() { Calls.note(); }
    public static void showSponsorAdsMethod() { Calls.note(); }
    public static void showVideoSponsorAdsMethod() { Calls.note(); }
    public static void startAnalytics() { Calls.note(); }
    public static void setCurrentScreen(String name, String screenClass) { Calls.note(name, screenClass); }
    public static void firebaseEvent(String name) { Calls.note(name); }

    public static String Show_Level_call(int level) {
        Calls.note(level);
        return Calls.answer("level " + level + " \uD83C\uDF5A");
    }

    public static int isOpenFromList() {
        Calls.note();
        return -1;
    }
}
