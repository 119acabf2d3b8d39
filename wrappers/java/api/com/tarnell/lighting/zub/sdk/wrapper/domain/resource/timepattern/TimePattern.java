package com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern;

/**
 * A bridge time pattern, such as "W124/T07:30:00" (07:30 Monday to Friday) or "PT00:10:00" (a countdown
 * of ten minutes): one of the twelve kinds below {@link TimePatternImpl}. Read one from its text with
 * {@link TimePatternFactory}, compose one with {@link TimePatternBuilder}; {@code toString()} gives the text.
 */
public interface TimePattern {
}
