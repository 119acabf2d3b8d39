package com.tarnell.lighting.zub.sdk.wrapper.connection;

/** How the bridge's request queue sends: optimiser, rate limits, waiting for answers, default cache type. */
public class QueueOptions {
    /** How a request's answer updates the library's model of the bridge, for requests that name no cache type. */
    public enum CacheType {
        /** The queue's default. */
        UNSET(0),
        /** The model takes the change once the bridge answered it. */
        AFTER_EXECUTION(1),
        /** The model takes the change as soon as it is queued, before the bridge answered. */
        DIRECT(2),
        /** The model is not changed: only polls update it. */
        NONE(3);

        private final int value;

        CacheType(int value) {
            this.value = value;
        }

        /**
         * The library's number of this cache type.
         *
         * @return the number
         */
        public int getValue() {
            return value;
        }
    }

    private boolean optimizerEnabled;
    private boolean ignoreSendingTooFast;
    private boolean waitForResponse;
    private CacheType cacheType = CacheType.UNSET;

    /** Options with every flag off and {@link CacheType#UNSET}. */
    public QueueOptions() {
    }

    /**
     * Options.
     *
     * @param optimizerEnabled whether the queue merges requests that make earlier ones needless
     * @param ignoreSendingTooFast whether the queue ignores the bridge's rate limits (a busy bridge may then refuse
     *        requests)
     * @param waitForResponse whether the queue waits for each answer before it sends the next request
     * @param cacheType how answers update the model (null for {@link CacheType#UNSET})
     */
    public QueueOptions(boolean optimizerEnabled, boolean ignoreSendingTooFast, boolean waitForResponse,
            CacheType cacheType) {
        this.optimizerEnabled = optimizerEnabled;
        this.ignoreSendingTooFast = ignoreSendingTooFast;
        this.waitForResponse = waitForResponse;
        this.cacheType = cacheType == null ? CacheType.UNSET : cacheType;
    }

    /**
     * Whether the queue merges requests that make earlier ones needless.
     *
     * @return the flag
     */
    public boolean isOptimizerEnabled() {
        return optimizerEnabled;
    }

    /**
     * Whether the queue ignores the bridge's rate limits.
     *
     * @return the flag
     */
    public boolean isIgnoreSendingTooFast() {
        return ignoreSendingTooFast;
    }

    /**
     * Whether the queue waits for each answer before it sends the next request.
     *
     * @return the flag
     */
    public boolean isWaitForResponse() {
        return waitForResponse;
    }

    /**
     * How answers update the model.
     *
     * @return the cache type, never null
     */
    public CacheType getCacheType() {
        return cacheType;
    }

    /**
     * The cache type's number.
     *
     * @return the number
     */
    public int getCacheTypeAsInt() {
        return cacheType.getValue();
    }
}
