package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import java.lang.ref.ReferenceQueue;
import java.lang.ref.WeakReference;
import java.net.URL;
import java.net.URLClassLoader;
import java.nio.file.Path;

/**
 * A child JVM's main for the load tests: loads the library through class loaders of its own over the
 * class path entries given, and prints what happened ("LOADED", or "FAILED " with the exception).
 *
 * <p>Arguments: mode, then class path entries. Modes: "load" (one load), "retry" (a load with the
 * entries, then one with the entries after the first), "unload" (a load whose loader is dropped until the
 * library is unloaded, then a load in a new loader; the class path is this JVM's own).
 */
public final class LoadChild {
    private static final String HOLDER = "com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary";

    private LoadChild() {
    }

    public static void main(String[] args) throws Exception {
        String mode = args[0];
        URL[] all = new URL[args.length - 1];
        for (int i = 1; i < args.length; ++i) {
            all[i - 1] = Path.of(args[i]).toUri().toURL();
        }
        switch (mode) {
            case "load":
                load(all);
                break;
            case "retry":
                load(all);
                URL[] rest = new URL[all.length - 1];
                System.arraycopy(all, 1, rest, 0, rest.length);
                load(rest);
                break;
            case "unload":
                unloadThenLoad();
                break;
            default:
                throw new IllegalArgumentException(mode);
        }
        System.out.flush();
    }

    private static boolean load(URL[] path) throws Exception {
        try (URLClassLoader loader = new URLClassLoader(path, ClassLoader.getPlatformClassLoader())) {
            return loadIn(loader);
        }
    }

    private static boolean loadIn(ClassLoader loader) {
        try {
            Class.forName(HOLDER, true, loader);
            System.out.println("LOADED");
            return true;
        } catch (Throwable t) {
            Throwable cause = t instanceof ExceptionInInitializerError && t.getCause() != null ? t.getCause() : t;
            System.out.println("FAILED " + cause.getClass().getName() + ": " + cause.getMessage());
            return false;
        } finally {
            System.out.flush();
        }
    }

    // The library is unloaded once the class loader that loaded it is collected. The class cache holds
    // global references to the API classes, so the loader that owns the library must not be theirs: an
    // isolating loader defines only HostLibrary itself and takes everything else from this class path.
    private static void unloadThenLoad() throws Exception {
        ReferenceQueue<ClassLoader> queue = new ReferenceQueue<>();
        WeakReference<ClassLoader> first = loadInIsolatedLoader(queue);
        if (first == null) {
            return;
        }
        // Unloading happens on a VM thread some collections after the loader became unreachable; until
        // then another loader is refused the library ("already loaded in another classloader").
        for (int round = 0; round < 600; ++round) {
            System.gc();
            queue.remove(50);
            if (first.get() == null && loadInIsolatedLoader(null) != null) {
                System.out.println("LOADED AGAIN");
                return;
            }
        }
        System.out.println("NOT UNLOADED");
    }

    private static WeakReference<ClassLoader> loadInIsolatedLoader(ReferenceQueue<ClassLoader> queue)
            throws Exception {
        ClassLoader loader = new IsolatingLoader(LoadChild.class.getClassLoader());
        try {
            Class<?> host = loader.loadClass(HostLibrary.class.getName());
            host.getMethod("load", String.class).invoke(null, System.getProperty("zubsdk.test.library"));
        } catch (java.lang.reflect.InvocationTargetException e) {
            if (queue != null) {
                System.out.println("FAILED " + e.getCause());
            }
            return null;
        }
        if (queue != null) {
            System.out.println("LOADED");
        }
        return new WeakReference<>(loader, queue);
    }

    /** Defines HostLibrary itself; every other class comes from the parent. */
    private static final class IsolatingLoader extends ClassLoader {
        IsolatingLoader(ClassLoader parent) {
            super(parent);
        }

        @Override
        protected Class<?> loadClass(String name, boolean resolve) throws ClassNotFoundException {
            if (!name.equals(HostLibrary.class.getName())) {
                return super.loadClass(name, resolve);
            }
            synchronized (getClassLoadingLock(name)) {
                Class<?> loaded = findLoadedClass(name);
                if (loaded != null) {
                    return loaded;
                }
                String resource = name.replace('.', '/') + ".class";
                try (java.io.InputStream in = getParent().getResourceAsStream(resource)) {
                    if (in == null) {
                        throw new ClassNotFoundException(name);
                    }
                    byte[] bytes = in.readAllBytes();
                    return defineClass(name, bytes, 0, bytes.length);
                } catch (java.io.IOException e) {
                    throw new ClassNotFoundException(name, e);
                }
            }
        }
    }
}
