package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;

/**
 * A child JVM's main that loads the library the way an application does and prints "LOADED", or "FAILED "
 * with the error's class and message. With the argument "unset" the property naming the library file is
 * cleared first, so the library is looked for on java.library.path.
 */
public final class LibraryLoadChild {
    private LibraryLoadChild() {
    }

    public static void main(String[] args) {
        if (args.length > 0 && args[0].equals("unset")) {
            System.clearProperty(NativeLibrary.PATH_PROPERTY);
        }
        try {
            NativeLibrary.load();
            System.out.println("LOADED");
        } catch (Throwable t) {
            Throwable cause = t instanceof ExceptionInInitializerError && t.getCause() != null ? t.getCause() : t;
            System.out.println("FAILED " + cause.getClass().getName() + ": " + cause.getMessage());
        }
        System.out.flush();
    }
}
