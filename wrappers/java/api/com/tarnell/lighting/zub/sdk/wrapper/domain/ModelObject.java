package com.tarnell.lighting.zub.sdk.wrapper.domain;

import java.util.List;
import java.util.concurrent.atomic.AtomicLong;

/**
 * What the objects of a bridge's Java model have in common: the devices, the resources, the configuration and the
 * value objects they hold (light states, sensor configurations, actions, ...). Through this class a {@link
 * BridgeState} sees every edit an application makes to an object it handed out: a call of a method that changes the
 * object, or one that changes an object it handed out through a getter (the state of a light, a light of a scene).
 * See {@link BridgeState} for what an edit means to the state.
 */
public abstract class ModelObject {
    // How many holders up an edit is passed on at most. The model is a few levels deep; the bound only keeps two
    // objects an application made hold each other from passing an edit round for ever.
    private static final int HOLDER_LEVELS = 32;

    // The object that first handed this one out through a getter: an edit of this object is an edit of it, too.
    // The library's objects are reached only through their holders' getters, so the first is the one the library
    // made this object for.
    private volatile ModelObject heldBy;
    // Edits of this object and of the objects it handed out; zero when a bridge state takes the object in from the
    // library. Two racing edits may lose one increment, which still leaves the count above zero.
    private volatile long editCount;
    // Edits of every model object, raised after the objects' own counts: a bridge state that saw this count before
    // and sees it unchanged knows that none of its objects was edited since, without looking at them. Atomic, so
    // that each edit leaves a new value.
    private static final AtomicLong EDITS_ANYWHERE = new AtomicLong();

    /** A new object, not edited. */
    protected ModelObject() {
    }

    /** Records an edit of this object, and so of every object that handed it out. Every change calls it. */
    protected final void edited() {
        ModelObject level = this;
        for (int i = 0; level != null && i < HOLDER_LEVELS; i++) {
            level.editCount++;
            level = level.heldBy;
        }
        EDITS_ANYWHERE.incrementAndGet();
    }

    /**
     * Hands out an object this one holds: from now on an edit of it is an edit of this object, too.
     *
     * @param <T> the held object's type
     * @param part the held object (any object; only a model object is marked), or null
     * @return part
     */
    protected final <T> T handOut(T part) {
        if (part instanceof ModelObject) {
            ModelObject held = (ModelObject) part;
            if (held.heldBy == null && held != this) {
                held.heldBy = this;
            }
        }
        return part;
    }

    /**
     * Hands out every element of a list this object made from what it holds.
     *
     * @param <L> the list's type
     * @param parts the list, or null
     * @return parts
     */
    protected final <L extends List<?>> L handOutAll(L parts) {
        if (parts != null) {
            for (Object part : parts) {
                handOut(part);
            }
        }
        return parts;
    }

    /**
     * Hands out every element of an array this object made from what it holds.
     *
     * @param <T> the elements' type
     * @param parts the array, or null
     * @return parts
     */
    protected final <T> T[] handOutAll(T[] parts) {
        if (parts != null) {
            for (T part : parts) {
                handOut(part);
            }
        }
        return parts;
    }

    boolean isEdited() {
        return editCount != 0;
    }

    // Read before looking at objects' counts: an edit it does not include raises it again later.
    static long editsAnywhere() {
        return EDITS_ANYWHERE.get();
    }

    // Called by a bridge state for an object the library made for it, before anyone else can reach the object:
    // what the conversion itself did to it is not an edit.
    void handedIn() {
        editCount = 0;
    }
}
