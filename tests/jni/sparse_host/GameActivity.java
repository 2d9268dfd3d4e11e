package com.zembrolia;

/** A host that offers little and gets most of that wrong. It has no ad class at all. */
public final class GameActivity {
    public static int isOpenFromList() {
        Calls.note();
        return 0;
    }

    public static void shareLink(int wrongSignature) { Calls.note(wrongSignature); }

    public static void Review_Popup() {
        Calls.note();
        throw new UnsupportedOperationException("thrown on purpose");
    }

    public static String Show_Level_call(int level) {
        Calls.note(level);
        throw new UnsupportedOperationException("thrown on purpose");
    }
}
