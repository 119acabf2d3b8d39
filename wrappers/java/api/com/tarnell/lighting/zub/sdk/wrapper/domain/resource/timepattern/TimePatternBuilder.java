package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeSessionGuard;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.SessionKeys;

/**
 * Composes a time pattern: the last of {@link #startAt}, {@link #startAfter}, {@link #endAt},
 * {@link #startAtDate} and {@link #setDayInterval} chooses its form; the repeat days, a repeat count and a random
 * offset then modify it, and a modifier that does not fit the form is dropped (with a warning in the log). For
 * example {@code startAt(7, 30, 0).repeatsOnWeekdays().build()} is "W124/T07:30:00", and
 * {@code startAfter(0, 10, 0).repeatsTimes(3).build()} is "R03/PT00:10:00". The native builder is made by the
 * first call and lives until {@link #close}. The days only add up; there is no reset. Not for use from two
 * threads at once.
 */
public class TimePatternBuilder implements AutoCloseable {
    static {
        NativeLibrary.load();
    }

    private final long sessionKey;
    private final NativeSessionGuard guard;

    /** An empty builder. */
    public TimePatternBuilder() {
        sessionKey = SessionKeys.next();
        guard = new NativeSessionGuard(this, sessionKey);
    }

    /**
     * The key of this builder's native session.
     *
     * @return the key, 1 or more
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /**
     * A countdown from when the pattern is used (a timer).
     *
     * @param hours hours, 0 to 23
     * @param minutes minutes, 0 to 59
     * @param seconds seconds, 0 to 59
     * @return this builder
     */
    public native TimePatternBuilder startAfter(int hours, int minutes, int seconds);

    /**
     * A time of day.
     *
     * @param hours hours, 0 to 23
     * @param minutes minutes, 0 to 59
     * @param seconds seconds, 0 to 59
     * @return this builder
     */
    public native TimePatternBuilder startAt(int hours, int minutes, int seconds);

    /**
     * A date and time.
     *
     * @param day day of the month, 1 to 31
     * @param month month, 1 to 12
     * @param year year, such as 2026
     * @param hours hours, 0 to 23
     * @param minutes minutes, 0 to 59
     * @param seconds seconds, 0 to 59
     * @return this builder
     */
    public native TimePatternBuilder startAtDate(int day, int month, int year, int hours, int minutes, int seconds);

    /**
     * An interval of the day, from the time given to {@link #startAt} before (midnight without one) to this time.
     *
     * @param hours hours, 0 to 23
     * @param minutes minutes, 0 to 59
     * @param seconds seconds, 0 to 59
     * @return this builder
     */
    public native TimePatternBuilder endAt(int hours, int minutes, int seconds);

    /**
     * An interval of days in the year.
     *
     * @param startMonth first month, 1 to 12
     * @param startDay first day of that month, 1 to 31
     * @param endMonth last month, 1 to 12
     * @param endDay last day of that month, 1 to 31
     * @return this builder
     */
    public native TimePatternBuilder setDayInterval(int startMonth, int startDay, int endMonth, int endDay);

    /**
     * Adds Monday to the days the pattern repeats on (for a time of day or interval).
     *
     * @return this builder
     */
    public native TimePatternBuilder repeatsOnMonday();

    /**
     * Adds Tuesday to the days the pattern repeats on (for a time of day or interval).
     *
     * @return this builder
     */
    public native TimePatternBuilder repeatsOnTuesday();

    /**
     * Adds Wednesday to the days the pattern repeats on (for a time of day or interval).
     *
     * @return this builder
     */
    public native TimePatternBuilder repeatsOnWednesday();

    /**
     * Adds Thursday to the days the pattern repeats on (for a time of day or interval).
     *
     * @return this builder
     */
    public native TimePatternBuilder repeatsOnThursday();

    /**
     * Adds Friday to the days the pattern repeats on (for a time of day or interval).
     *
     * @return this builder
     */
    public native TimePatternBuilder repeatsOnFriday();

    /**
     * Adds Saturday to the days the pattern repeats on (for a time of day or interval).
     *
     * @return this builder
     */
    public native TimePatternBuilder repeatsOnSaturday();

    /**
     * Adds Sunday to the days the pattern repeats on (for a time of day or interval).
     *
     * @return this builder
     */
    public native TimePatternBuilder repeatsOnSunday();

    /**
     * Adds Saturday and Sunday to the days the pattern repeats on (for a time of day or interval).
     *
     * @return this builder
     */
    public native TimePatternBuilder repeatsOnWeekend();

    /**
     * Adds Monday to Friday to the days the pattern repeats on (for a time of day or interval).
     *
     * @return this builder
     */
    public native TimePatternBuilder repeatsOnWeekdays();

    /**
     * Adds every day to the days the pattern repeats on (for a time of day or interval).
     *
     * @return this builder
     */
    public native TimePatternBuilder repeatsOnAllDays();

    /**
     * Repeats a countdown a number of times (replacing an earlier count).
     *
     * @param count the count, 1 to 99; 0 for no count (the countdown repeats for good when it repeats at all)
     * @return this builder
     */
    public native TimePatternBuilder repeatsTimes(int count);

    /**
     * Adds a random offset, up to the time given, to the pattern's time.
     *
     * @param hours hours, 0 to 23
     * @param minutes minutes, 0 to 59
     * @param seconds seconds, 0 to 59
     * @return this builder
     */
    public native TimePatternBuilder withRandomOffset(int hours, int minutes, int seconds);

    /**
     * The pattern composed so far.
     *
     * @return a new pattern; null without a native builder (after close)
     */
    public native TimePattern build();

    /** Releases the native builder; later calls answer null. A second call does nothing. */
    @Override
    public void close() {
        if (guard.release()) {
            destroyNative();
        }
    }

    private native void destroyNative();
}
