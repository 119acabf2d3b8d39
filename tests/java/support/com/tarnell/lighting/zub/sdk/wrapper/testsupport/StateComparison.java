package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.ModelObject;

import java.lang.reflect.Array;
import java.lang.reflect.Field;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.IdentityHashMap;
import java.util.Iterator;
import java.util.Map;

/**
 * Compares two Java bridge states member by member, through every object they hold (the domain classes have no
 * equals of their own): the devices, the resources and the configuration. The lists' write counts and the edit
 * bookkeeping every model object carries (ModelObject) are not part of what a state holds.
 */
public final class StateComparison {
    private final IdentityHashMap<Object, Object> seen = new IdentityHashMap<>();

    private StateComparison() {}

    /**
     * Where the two states first differ.
     *
     * @return the path of the first difference, or null when they hold the same
     */
    public static String firstDifference(BridgeState first, BridgeState second) {
        StateComparison comparison = new StateComparison();
        String found = comparison.compare("devices", first.getDevices(), second.getDevices());
        if (found == null) {
            found = comparison.compare("resources", first.getResources(), second.getResources());
        }
        if (found == null) {
            found = comparison.compare("config", first.getBridgeConfiguration(), second.getBridgeConfiguration());
        }
        return found;
    }

    /**
     * Where two objects of a bridge state first differ, member by member.
     *
     * @return the path of the first difference, or null when they hold the same
     */
    public static String firstDifference(Object first, Object second) {
        return new StateComparison().compare("object", first, second);
    }

    private String compare(String path, Object first, Object second) {
        if (first == null || second == null) {
            return first == second ? null : path + ": " + first + " / " + second;
        }
        if (first.getClass() != second.getClass()) {
            return path + ": " + first.getClass().getName() + " / " + second.getClass().getName();
        }
        Class<?> type = first.getClass();
        if (type.isPrimitive() || first instanceof Number || first instanceof Boolean || first instanceof Character
                || first instanceof String || first instanceof Enum) {
            return first.equals(second) ? null : path + ": " + first + " / " + second;
        }
        if (seen.put(first, second) != null) {
            return null; // already under comparison further up
        }
        if (type.isArray()) {
            int length = Array.getLength(first);
            if (length != Array.getLength(second)) {
                return path + ": length " + length + " / " + Array.getLength(second);
            }
            for (int i = 0; i < length; i++) {
                String found = compare(path + "[" + i + "]", Array.get(first, i), Array.get(second, i));
                if (found != null) {
                    return found;
                }
            }
            return null;
        }
        if (first instanceof Map) {
            return compare(path + ".entries", new ArrayList<>(((Map<?, ?>) first).entrySet()),
                    new ArrayList<>(((Map<?, ?>) second).entrySet()));
        }
        if (first instanceof Map.Entry) {
            Map.Entry<?, ?> a = (Map.Entry<?, ?>) first;
            Map.Entry<?, ?> b = (Map.Entry<?, ?>) second;
            String found = compare(path + ".key", a.getKey(), b.getKey());
            return found != null ? found : compare(path + ".value", a.getValue(), b.getValue());
        }
        if (first instanceof Iterable) {
            Iterator<?> a = ((Iterable<?>) first).iterator();
            Iterator<?> b = ((Iterable<?>) second).iterator();
            int i = 0;
            while (a.hasNext() && b.hasNext()) {
                String found = compare(path + "[" + i + "]", a.next(), b.next());
                if (found != null) {
                    return found;
                }
                i++;
            }
            return a.hasNext() == b.hasNext() ? null : path + ": lengths differ after " + i;
        }
        if (type.getName().startsWith("java.")) {
            // The platform's own values (dates and the like) have their equals and closed members.
            return first.equals(second) ? null : path + ": " + first + " / " + second;
        }
        for (Class<?> level = type; level != null && level != Object.class && level != ModelObject.class;
                level = level.getSuperclass()) {
            for (Field field : level.getDeclaredFields()) {
                if (Modifier.isStatic(field.getModifiers())) {
                    continue;
                }
                try {
                    field.setAccessible(true);
                    String found = compare(path + "." + field.getName(), field.get(first), field.get(second));
                    if (found != null) {
                        return found;
                    }
                } catch (ReflectiveOperationException | RuntimeException e) {
                    return path + "." + field.getName() + ": not readable (" + e + ")";
                }
            }
        }
        return null;
    }
}
