package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.testing.CrashTest;

/** A child JVM's main: calls the CrashTest native named by its argument and prints what came back. */
public final class CrashTestChild {
    private CrashTestChild() {
    }

    public static void main(String[] args) {
        try {
            switch (args[0]) {
                case "sigabrtCore" -> CrashTest.invokeSigAbrtOnCore();
                case "sigsegvCore" -> CrashTest.invokeSigSegVOnCore();
                case "sigabrtWrapper" -> CrashTest.invokeSigAbrtOnWrapper();
                case "sigsegvWrapper" -> CrashTest.invokeSigSegVOnWrapper();
                case "direct" -> CrashTest.invokeDirectJavaExceptionOnWrapper();
                case "indirect" -> CrashTest.invokeIndirectJavaExceptionOnWrapper();
                default -> throw new IllegalArgumentException(args[0]);
            }
            System.out.println("returned normally");
        } catch (RuntimeException e) {
            System.out.println("caught " + e.getClass().getName() + ": " + e.getMessage());
            for (StackTraceElement frame : e.getStackTrace()) {
                System.out.println("  at " + frame.getMethodName());
            }
        }
    }
}
