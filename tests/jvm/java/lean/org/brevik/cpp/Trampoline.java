package org.brevik.cpp;

/**
 * Runs the test's native code inside a Java frame of this class loader, so that the library's
 * class lookups find the lean activity.
 */
public final class Trampoline {
    private Trampoline() {}

    private static native void enter();

    public static void run() { enter(); }

    /** The activity of this class loader. */
    public static Class<?> activity() { return AppActivity.class; }
}
