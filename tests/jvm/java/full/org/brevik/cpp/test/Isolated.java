package org.brevik.cpp.test;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** Classes of a folder loaded by a class loader of their own, beside the JDK only. */
public final class Isolated {
    private Isolated() {}

    public static Class<?> load(String folder, String name) throws Exception {
        URLClassLoader loader = new URLClassLoader(new URL[] {new File(folder).toURI().toURL()}, null);
        return Class.forName(name, true, loader);
    }
}
