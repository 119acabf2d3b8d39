package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** How the bridge's request queue sends: optimiser, rate limits, waiting for answers, default cache type. */
public class QueueOptions {
    /** The cache type given to requests that have none, as numbered by the native library. */
    public enum CacheType {
        UNSET(0), AFTER_EXECUTION(1), DIRECT(2), NONE(3);

        private final int value;

        CacheType(int value) {
            this.value = value;
        }

        public int getValue() {
            return value;
        }
    }

    private boolean optimizerEnabled;
    private boolean ignoreSendingTooFast;
    private boolean waitForResponse;
    private CacheType cacheType = CacheType.UNSET;

    public QueueOptions() {
    }

    public QueueOptions(boolean optimizerEnabled, boolean ignoreSendingTooFast, boolean waitForResponse,
            CacheType cacheType) {
        this.optimizerEnabled = optimizerEnabled;
        this.ignoreSendingTooFast = ignoreSendingTooFast;
        this.waitForResponse = waitForResponse;
        this.cacheType = cacheType == null ? CacheType.UNSET : cacheType;
    }

    public boolean isOptimizerEnabled() {
        return optimizerEnabled;
    }

    public boolean isIgnoreSendingTooFast() {
        return ignoreSendingTooFast;
    }

    public boolean isWaitForResponse() {
        return waitForResponse;
    }

    public CacheType getCacheType() {
        return cacheType;
    }

    public int getCacheTypeAsInt() {
        return cacheType.getValue();
    }
}
