package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.connection.BridgeStateUpdatedCallback;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeLibrary;
import java.util.ArrayList;
import java.util.Arrays;

import java.util.Collections;
import java.util.List;
import java.util.concurrent.atomic.AtomicLong;

/**
 * A Java copy of a bridge's state: its devices, resources and configuration, written from the library's model of
 * the bridge by the refreshes listed below.
 *
 * <p>What a caller may rely on:
 * <ul>
 * <li>After each refresh, every object the state hands out ({@link #getDevices()}, {@link #getResources()}, {@link
 * #getDevice(int, String)}, {@link #getBridgeConfiguration()} and the objects they hold) holds the library's model as
 * that refresh saw it.
 * <li>A refresh makes new objects only where needed: an object stays the same Java object from one refresh to the
 * next while its entry in the library's model did not change and nobody edited it.
 * <li>An edit is any change through the object's own methods, or through those of an object it handed out through a
 * getter (the {@code LightState} of a light, a light of a scene, the sensors of a compound sensor, an action of a rule,
 * the network part of the configuration, ...): every setter, the methods that add, remove or rewrite members, and the
 * object's own {@code sync()} and {@code fetch()}. Lists and arrays that getters return are copies; changing them is
 * no edit and changes nothing.
 * <li>Every refresh undoes every edit made before it began, also a refresh that changes nothing else: the state then
 * holds a new object with the library's values in place of the edited one. The edited object itself is left as the
 * application made it (it can still be passed to an update), but it is no longer part of the state. Until a refresh
 * the state hands out the edited object; an edit made on another thread while a refresh runs may outlive that
 * refresh, and the next one undoes it.
 * <li>The lists are replaced whole under this object's lock and handed out as copies, so a reader always sees one
 * complete list while a refresh runs.
 * </ul>
 *
 * <p>The refreshes, which are all that undo an edit:
 * <ul>
 * <li>{@link #refresh(int, int)}, at once when it is called, before it asks the bridge and whatever it returns but
 * -104;
 * <li>{@link #sync()}, and the bridge's own {@code BridgeImpl.sync()}, at once;
 * <li>each state event, before the state listener hears it: the bridge hears its state's events once {@link
 * #setUpdatedCallback} was called or one of its connections was connected through the connection's {@code connect()};
 * <li>each connection event and connection error, before the connection listener hears it, while a connection listener
 * is set ({@code BridgeConnection.setBridgeConnectionCallback});
 * <li>each answer the native bridge gives to an operation with a {@code BridgeResponseCallback}, before the callback
 * runs; the answers the binding gives at once, on the calling thread, to a call it refuses itself (a closed bridge,
 * an object it cannot send) refresh nothing;
 * <li>each call of a device search's {@code FoundDevicesInternalCallback}, before it runs.
 * </ul>
 * None of them refreshes the state of a bridge that was closed or has no native bridge: its objects stay as they are,
 * edits included.
 */
public class BridgeState {
    static {
        NativeLibrary.load();
    }

    private final long sessionKey;
    private List<Device> devices = Collections.emptyList();
    private List<BridgeResource> resources = Collections.emptyList();
    private volatile BridgeConfiguration config;
    // Where each state's write count starts: far apart, so no two states share a count.
    private static final AtomicLong COUNT_STARTS = new AtomicLong();

    // Counts the writes of the two lists: the library's refresh that converts
    // only what changed builds on the lists it wrote itself, and sees by this
    // count when another write came between or the state is another one.
    // Guarded by this object's lock.
    private long shadowWrites = COUNT_STARTS.getAndIncrement() << 32;
    // The count of edits anywhere when editedPlaces last looked at the objects, which were then all unedited but
    // the ones it answered (the refresh replaces those). Guarded by this object's lock.
    private long editsLookedAt = -1;

    /**
     * A state of a bridge session, empty until refreshed.
     *
     * @param sessionKey the bridge's session key
     */
    public BridgeState(long sessionKey) {
        this.sessionKey = sessionKey;
    }

    /**
     * The key of the bridge session.
     *
     * @return the key
     */
    public long getSessionKey() {
        return sessionKey;
    }

    /**
     * The lights and sensors, as of the last refresh. The elements are the state's own objects (see the class
     * comment for their identity and for what an edit of them does).
     *
     * @return a copy of the list
     */
    public synchronized List<Device> getDevices() {
        return new ArrayList<>(devices);
    }

    /**
     * The resources (groups, scenes, schedules, rules, ...), as of the last refresh. The elements are the state's
     * own objects (see the class comment for their identity and for what an edit of them does).
     *
     * @return a copy of the list
     */
    public synchronized List<BridgeResource> getResources() {
        return new ArrayList<>(resources);
    }

    /**
     * The resources of one kind: the state's own objects, as {@link #getResources()} hands them out.
     *
     * @param type the kind's number (102 groups, 103 scenes, 104 rules, 107 schedules, 108 timers, 110 resource
     *        links, 101 whitelist entries)
     * @return a new list, empty when there are none
     */
    public List<BridgeResource> getResources(int type) {
        List<BridgeResource> found = new ArrayList<>();
        for (BridgeResource resource : getResources()) {
            if (resource.getDomainType() == type) {
                found.add(resource);
            }
        }
        return found;
    }

    /**
     * The bridge's configuration, as of the last refresh: the state's own object (see the class comment for its
     * identity and for what an edit of it does).
     *
     * @return the configuration, or null until the first refresh
     */
    public BridgeConfiguration getBridgeConfiguration() {
        return config;
    }

    /**
     * The device of a type number and identifier: the state's own object, as {@link #getDevices()} hands it out.
     *
     * @param type the device's domain type number (202 light, 203 sensor, ...)
     * @param identifier the device's identifier on the bridge, such as "1"
     * @return the device, or null when the state holds none (or identifier is null)
     */
    public Device getDevice(int type, String identifier) {
        if (identifier == null) {
            return null;
        }
        for (Device device : getDevices()) {
            if (device.isOfType(type) && identifier.equals(device.getIdentifier())) {
                return device;
            }
        }
        return null;
    }

    /**
     * Undoes the edits of the objects this state handed out, as {@link #sync()} does, and asks the bridge for a part
     * of its state.
     *
     * <p>The undo comes first, at once, on the calling thread, whatever this method then returns (but -104): when it
     * returns, the state holds the library's model in place of every object edited before the call, also when the
     * bridge has nothing new and when the fetch is refused. What the bridge answers arrives later, on a library
     * thread. When it changes the library's model of the part, the state is refreshed with it and the state listener
     * then hears the part's event once: {@code FULL_CONFIG} for 0 (the state's first full read also raises {@code
     * INITIALIZED}), {@code BRIDGE_CONFIG} for 1, {@code LIGHTS_AND_GROUPS} for 2, {@code SCENES} for 3, {@code
     * SENSORS_AND_SWITCHES} for 4, {@code RULES} for 5, {@code SCHEDULES_AND_TIMERS} for 6, {@code RESOURCE_LINKS}
     * for 7, {@code DEVICE_SEARCH_STATUS} for 8. An answer with nothing new raises no event, but for parts 0 and 1,
     * whose answers always count as a change of the configuration, and part 8, whose answer always raises its event.
     * A fetch that fails and a refused call raise no state event (what went wrong with a fetch is told to the
     * connection listener).
     *
     * @param cacheType the part: 0 full configuration, 1 bridge configuration, 2 lights and groups, 3 scenes, 4
     *        sensors and switches, 5 rules, 6 schedules and timers, 7 resource links, 8 the status of a device search
     * @param connectionType the connection type number (1 local, 2 remote)
     * @return 0 when the library fetches the part (soon, on a library thread); otherwise nothing is fetched, and the
     *         code says why: -104 {@link ReturnCode#ITEM_NOT_FOUND} when the bridge was closed or has no native bridge
     *         (then nothing is undone either), -203 {@link ReturnCode#CONNECTION_TYPE_NOT_ALLOWED} when the bridge has
     *         no connection of that type, -201 {@link ReturnCode#CONNECTION_FAILED} when that connection is not
     *         connected, -102 {@link ReturnCode#WRONG_PARAMETER} for a part the bridge is not polled for
     */
    public int refresh(int cacheType, int connectionType) {
        return refreshNative(cacheType, connectionType);
    }

    /**
     * Refreshes this object from the library's model of the bridge at once; nothing is sent. Undoes every edit of the
     * objects the state handed out, as every refresh does. Does nothing when the bridge was closed or has no native
     * bridge.
     */
    public void sync() {
        syncNative();
    }

    // The lists' elements and the configuration are the library's conversions, handed in here: what the
    // conversion did to them is not an edit (ModelObject.handedIn). A refresh keeps an element only while it is
    // not edited since (editedPlaces).

    synchronized void addBridgeDevicesShadow(Device[] shadow) {
        devices = withoutNulls(shadow);
        shadowWrites++;
    }

    synchronized void addBridgeResourcesShadow(BridgeResource[] shadow) {
        resources = withoutNulls(shadow);
        shadowWrites++;
    }

    /*
     * The refresh that converts only what changed: element i of the new list is the present list's element keep[i]
     * where that is not negative, else fresh[i] (null slots are left out). Refused, with -1, when expected is not
     * negative and the lists were written since the count was expected; otherwise answers the count after this write.
     */
    synchronized long mergeBridgeDevicesShadow(long expected, int[] keep, Device[] fresh) {
        if (expected >= 0 && expected != shadowWrites) {
            return -1;
        }
        devices = merged(devices, keep, fresh);
        return ++shadowWrites;
    }

    synchronized long mergeBridgeResourcesShadow(long expected, int[] keep, BridgeResource[] fresh) {
        if (expected >= 0 && expected != shadowWrites) {
            return -1;
        }
        resources = merged(resources, keep, fresh);
        return ++shadowWrites;
    }

    /*
     * The same refresh when the lists keep their elements' places: element at[i] is replaced by fresh[i]. Refused, with
     * -1, when the lists were written since the count was expected.
     */
    synchronized long replaceBridgeDevicesShadow(long expected, int[] at, Device[] fresh) {
        if (expected != shadowWrites) {
            return -1;
        }
        devices = replaced(devices, at, fresh);
        return ++shadowWrites;
    }

    synchronized long replaceBridgeResourcesShadow(long expected, int[] at, BridgeResource[] fresh) {
        if (expected != shadowWrites) {
            return -1;
        }
        resources = replaced(resources, at, fresh);
        return ++shadowWrites;
    }

    private static <T extends ModelObject> List<T> replaced(List<T> present, int[] at, T[] fresh) {
        List<T> made = new ArrayList<>(present);
        for (int i = 0; i < at.length; i++) {
            made.set(at[i], handedIn(fresh[i]));
        }
        return Collections.unmodifiableList(made);
    }

    synchronized long getShadowWrites() {
        return shadowWrites;
    }

    /*
     * The places of the objects edited since they were handed in, for the refresh that converts only what changed
     * and replaces each object named: a device's place in the device list, a resource's place plus the number of
     * devices, and -1 for the configuration. Null when nothing was edited, and also when no model object anywhere was
     * edited since the last call (whose objects the refresh replaced).
     */

    synchronized int[] editedPlaces() {
        long edits = ModelObject.editsAnywhere();
        if (edits == editsLookedAt) {
            return null; // nothing was edited anywhere since
        }
        editsLookedAt = edits;
        int[] found = null;

        int count = 0;
        int place = 0;
        for (List<? extends ModelObject> list : List.of(devices, resources)) {
            for (ModelObject element : list) {
                if (element.isEdited()) {
                    found = appended(found, count++, place);
                }
                place++;
            }
        }
        ModelObject configuration = config;
        if (configuration != null && configuration.isEdited()) {
            found = appended(found, count++, -1);
        }
        return found == null || count == found.length ? found : Arrays.copyOf(found, count);
    }

    private static int[] appended(int[] places, int count, int place) {
        int[] grown = places == null ? new int[4] : count < places.length ? places : Arrays.copyOf(places, count * 2);
        grown[count] = place;
        return grown;
    }

    private static <T extends ModelObject> List<T> merged(List<T> present, int[] keep, T[] fresh) {
        List<T> made = new ArrayList<>(fresh.length);
        for (int i = 0; i < fresh.length; i++) {
            T element = keep != null && keep[i] >= 0 ? present.get(keep[i]) : handedIn(fresh[i]);
            if (element != null) {
                made.add(element);
            }
        }
        return Collections.unmodifiableList(made);
    }

    private static <T extends ModelObject> List<T> withoutNulls(T[] shadow) {
        List<T> made = new ArrayList<>();
        if (shadow != null) {
            for (T element : shadow) {
                if (element != null) {
                    made.add(handedIn(element));
                }
            }
        }
        return Collections.unmodifiableList(made);
    }

    private static <T extends ModelObject> T handedIn(T element) {
        if (element != null) {
            element.handedIn();
        }
        return element;
    }

    private native int refreshNative(int cacheType, int connectionType);

    private native void syncNative();

    /**
     * Where the bridge's device search stands.
     *
     * @return the status, or null when no search was started
     */
    public native DeviceSearchStatus getDeviceSearchStatus();

    /**
     * The library's model of the bridge as JSON text. It holds the user names of the bridge's applications
     * (secrets): do not log or show it.
     *
     * @return the text, or null without a native bridge
     */
    public native String toJSONString();

    /**
     * Sets the listener of this bridge's state events, replacing the earlier one. The bridge keeps the listener;
     * the library holds it only weakly, so a listener that refers to its bridge does not keep it alive.
     *
     * @param callback the listener, called on library threads one call at a time after the Java bridge was refreshed;
     *        null stops the calls
     */
    public native void setUpdatedCallback(BridgeStateUpdatedCallback callback);
}
