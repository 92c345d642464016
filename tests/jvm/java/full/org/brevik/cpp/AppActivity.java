package org.brevik.cpp;

import java.util.ArrayList;
import java.util.List;

/**
 * The test's Java activity: every static method the library calls records its name and
 * arguments and answers what the test set. It also declares the library's entry points, which
 * the real activity posts to the engine's thread before calling them; the test calls them on
 * that thread directly.
 */
public final class AppActivity {
    private static final List<String> calls = new ArrayList<>();
    private static boolean videoLoaded;
    private static boolean videoFinished;

    private AppActivity() {}

    // ---- the test's side

    /** Loads the game library as the real activity does; its JNI_OnLoad runs. */
    public static void loadLibrary(String path) {
        System.load(path);
    }

    /** The calls since the last take, oldest first, e.g. {@code push("text", 8, 1)}. */
    public static String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    public static void setAnswers(boolean loaded, boolean finished) {
        videoLoaded = loaded;
        videoFinished = finished;
    }

    private static void record(String method, Object... arguments) {
        StringBuilder line = new StringBuilder(method).append('(');
        for (int i = 0; i < arguments.length; ++i) {
            if (i > 0) line.append(", ");
            Object argument = arguments[i];
            line.append(argument instanceof String ? "\"" + argument + "\"" : String.valueOf(argument));
        }
        calls.add(line.append(')').toString());
    }

    // ---- what the library calls

    public static void jumpUrl(String url) { record("jumpUrl", url); }
    public static void push(String message, int schedule, int id) { record("push", message, schedule, id); }
    public static void deletePush(int id) { record("deletePush", id); }
    public static void showFooterBanner() { record("showFooterBanner"); }
    public static void hideFooterBanner() { record("hideFooterBanner"); }
    public static void showHeaderBanner() { record("showHeaderBanner"); }
    public static void showHeaderAdBanner() { record("showHeaderAdBanner"); }
    public static void hideHeaderBanner() { record("hideHeaderBanner"); }
    public static void showPanelView1() { record("showPanelView1"); }
    public static void showPanelView2() { record("showPanelView2"); }
    public static void showPanelView3() { record("showPanelView3"); }
    public static void showPanelView4() { record("showPanelView4"); }
    public static void showPanelView5() { record("showPanelView5"); }
    public static void hidePanelView1() { record("hidePanelView1"); }
    public static void hidePanelView2() { record("hidePanelView2"); }
    public static void hidePanelView3() { record("hidePanelView3"); }
    public static void hidePanelView4() { record("hidePanelView4"); }
    public static void hidePanelView5() { record("hidePanelView5"); }
    public static void showIntersAd() { record("showIntersAd"); }
    public static void showRewardedVideoAd() { record("showRewardedVideoAd"); }
    public static void openTweetDialog(String text) { record("openTweetDialog", text); }
    public static void setupMovie() { record("setupMovie"); }
    public static void showMovie() { record("showMovie"); }
    public static void otherApp() { record("otherApp"); }
    public static void createBanner() { record("createBanner"); }
    public static void showAdfurikunPopup() { record("showAdfurikunPopup"); }

    public static boolean isLoadedRewardedVideoAd() {
        record("isLoadedRewardedVideoAd");
        return videoLoaded;
    }

    public static boolean isFinishRewardedVideoAd() {
        record("isFinishRewardedVideoAd");
        return videoFinished;
    }

    // ---- the library's entry points

    public static native void provideIncentive();
    public static native void showFrameLayer();
    public static native boolean isJapan();
    public static native void executeCpp(String text);
}
