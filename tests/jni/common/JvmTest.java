package com.zembrolia;

import com.sdk.quenvo.QuenvoRewardedAdmob;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Set;
import java.util.concurrent.CompletableFuture;

/** Arguments: the name of one case, the library, the asset folder. */
public final class JvmTest {
    private static String assets;
    private static boolean finished;

    public static void main(String[] arguments) throws Exception {
        System.load(arguments[1]);
        assets = arguments[2];
        JvmTest.class.getDeclaredMethod(arguments[0]).invoke(null);
        expect(finished, true);
        expect(Calls.threads, Set.of(Thread.currentThread()));
    }

    static void playsToTheMainMenu() throws Exception {
        try {
            NativeGame.run(assets + "/missing", null);
            expect("no exception", "an exception");
        } catch (IllegalStateException error) {
            expect(error.getMessage(), "no asset folder at " + assets + "/missing");
        }

        finishOn("hideBanner()", () -> {
            expect(Calls.take(), List.of("startAnalytics()", "isOpenFromList()", "bannerHeight()",
                    "isLoadinterstitialAd()", "AppOpenMethod()", "hideBanner()"));
            expect(Calls.leakedStrings(), 0L);
        });
        Path folder = Files.createTempDirectory("zembrolia");
        Path settings = folder.resolve("settings.json");
        NativeGame.run(assets, settings.toString());
        expect(Files.readString(settings).contains("TotalGameCoin"), true);
        Files.delete(settings);
        Files.delete(folder);
    }

    static void everyBridgeCallArrives() {
        finishOn("isOpenFromList()", () -> {
            int width = Probe.windowWidth();
            int height = Probe.windowHeight();
            Calls.take();
            expect(Probe.callEverything(), "[level 7 \uD83C\uDF5A] false true false 42");
            expect(Calls.take(), List.of("shareLink()", "Review_Popup()", "AppOpenMethod()",
                    "showVideoSponsorAdsMethod()", "showSponsorAdsMethod()", "ShowAlertAD()", "moreApps()",
                    "RewardVideoAD()", "AppOpenAD()", "bannerAdTop()", "bannerAdBottom()", "hideBanner()",
                    "interstitialAd()", "rectangleBannerHide()", "showIconAd(0, " + height + ", 0, 0)",
                    "firebaseEvent(sushi \uD83C\uDF63)", "showRectangleBanner(4)",
                    "showIconAd(" + width / 4 + ", " + height * 3 / 8 + ", " + width / 2 + ", " + height / 4 + ")",
                    "setCurrentScreen(Kitchen, Kitchen)", "Show_Level_call(7)", "isIconLoaded()",
                    "isLoadinterstitialAd()", "isAlertLoaded()", "bannerHeight()"));

            // The probe's references die when it returns, so leaks have to be looked for inside it.
            Calls.on("bannerHeight()", () -> expect(Calls.leakedStrings(), 0L));
            Probe.callEverything();
        });
        NativeGame.run(assets, null);
    }

    static void missingAndThrowingMethodsAreSkipped() {
        finishOn("isOpenFromList()", () -> {
            Calls.take();
            expect(Probe.callEverything(), "[] false false false 0");
            expect(Calls.take(), List.of("Review_Popup()", "Show_Level_call(7)"));
        });
        NativeGame.run(assets, null);
    }

    static void rewardsCrossToTheGameThread() {
        Calls.on("bannerHeight()", () -> {
            Probe.listenForRewards();
            Calls.take();
            CompletableFuture.runAsync(() -> {
                QuenvoRewardedAdmob.QuenvoOnRewardAdFailedToLoad();
                QuenvoRewardedAdmob.QuenvoOnRewardADLoaded();
                QuenvoRewardedAdmob.QuenvoOnUserEarnedReward();
            }, task -> new Thread(task).start()).join();
            expect(Calls.take(), List.of());
        });
        finishOn("firebaseEvent(earned)", () -> expect(Calls.take(), List.of("firebaseEvent(failed, locks false)",
                "firebaseEvent(loaded, locks true)", "firebaseEvent(earned)")));
        NativeGame.run(assets, null);
    }

    /** Makes the checks on the game thread when the call arrives, and then ends the game. */
    private static void finishOn(String call, Runnable checks) {
        Calls.on(call, () -> {
            NativeGame.quit();
            checks.run();
            finished = true;
        });
    }

    /** Halts, because the library would swallow anything thrown inside one of its calls. */
    private static void expect(Object actual, Object expected) {
        if (actual.equals(expected)) return;
        new AssertionError("\nexpected " + expected + "\n but got " + actual).printStackTrace();
        Runtime.getRuntime().halt(1);
    }
}
