package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeSessionGuard;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.SessionKeys;

/**
 * Composes a time pattern: the setters answer this builder so calls chain, and build answers the pattern.
 * The native builder is made by the first call and lives until {@link #close}. Not for use from two threads
 * at once.
 */
public class TimePatternBuilder implements AutoCloseable {
    static {
        NativeLibrary.load();
    }

    private final long sessionKey;
    private final NativeSessionGuard guard;

    public TimePatternBuilder() {
        sessionKey = SessionKeys.next();
        guard = new NativeSessionGuard(this, sessionKey);
    }

    public long getSessionKey() {
        return sessionKey;
    }

    public native TimePatternBuilder startAfter(int hours, int minutes, int seconds);

    public native TimePatternBuilder startAt(int hours, int minutes, int seconds);

    public native TimePatternBuilder startAtDate(int day, int month, int year, int hours, int minutes, int seconds);

    public native TimePatternBuilder endAt(int hours, int minutes, int seconds);

    public native TimePatternBuilder setDayInterval(int startMonth, int startDay, int endMonth, int endDay);

    public native TimePatternBuilder repeatsOnMonday();

    public native TimePatternBuilder repeatsOnTuesday();

    public native TimePatternBuilder repeatsOnWednesday();

    public native TimePatternBuilder repeatsOnThursday();

    public native TimePatternBuilder repeatsOnFriday();

    public native TimePatternBuilder repeatsOnSaturday();

    public native TimePatternBuilder repeatsOnSunday();

    public native TimePatternBuilder repeatsOnWeekend();

    public native TimePatternBuilder repeatsOnWeekdays();

    public native TimePatternBuilder repeatsOnAllDays();

    public native TimePatternBuilder repeatsTimes(int count);

    public native TimePatternBuilder withRandomOffset(int hours, int minutes, int seconds);

    /** The pattern composed so far. */
    public native TimePattern build();

    @Override
    public void close() {
        if (guard.release()) {
            destroyNative();
        }
    }

    private native void destroyNative();
}
