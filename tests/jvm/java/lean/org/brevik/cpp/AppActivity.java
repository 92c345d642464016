package org.brevik.cpp;

import java.util.ArrayList;
import java.util.List;

/**
 * An older activity that lacks most of the methods the library calls; one of those it has
 * throws. Loaded beside the full one by a class loader of its own.
 */
public final class AppActivity {
    private static final List<String> calls = new ArrayList<>();

    private AppActivity() {}

    public static String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    public static void showPanelView1() { calls.add("showPanelView1()"); }
    public static void deletePush(int id) { calls.add("deletePush(" + id + ")"); }

    public static void hidePanelView1() {
        calls.add("hidePanelView1()");
        throw new IllegalStateException("no panel");
    }

    public static boolean isFinishRewardedVideoAd() {
        calls.add("isFinishRewardedVideoAd()");
        return true;
    }
}
