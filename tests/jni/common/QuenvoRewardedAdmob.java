package com.sdk.quenvo;

public final class QuenvoRewardedAdmob {
    public static native void QuenvoOnRewardADLoaded();
    public static native void QuenvoOnRewardAdFailedToLoad();
    public static native void QuenvoOnUserEarnedReward();
}
