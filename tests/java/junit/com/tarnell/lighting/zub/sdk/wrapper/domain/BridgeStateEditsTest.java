package com.tarnell.lighting.zub.sdk.wrapper.domain;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertNull;

import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Group;
import java.lang.reflect.Field;

import org.junit.jupiter.api.Test;

/**
 * The bookkeeping a bridge state keeps of the edits of the objects it handed out (what the library's refresh asks
 * before each write): which objects were edited since they were taken in, by their places in the two lists.
 */
class BridgeStateEditsTest {
    /** A sensor, never edited itself, that has another object edited while a state looks at whether it was. */
    private static final class EditingWhileLookedAt extends Sensor {
        private final Sensor other;

        EditingWhileLookedAt(Sensor other) {
            this.other = other;
        }

        @Override
        boolean isEdited() {
            other.setSensorSubTypeFromInt(other.getSensorSubTypeAsInt() + 1);
            return false;
        }
    }

    private static BridgeState stateOf(Device[] devices, BridgeResource[] resources) {
        BridgeState state = new BridgeState(0);
        state.addBridgeDevicesShadow(devices);
        state.addBridgeResourcesShadow(resources);
        return state;
    }

    @Test
    void placesOfEditedObjectsAcrossBothListsAndTheConfiguration() throws ReflectiveOperationException {
        Sensor first = new Sensor(0);
        Sensor second = new Sensor(0);
        Group group = new Group(0);
        // What the library did to the objects before handing them in is no edit.
        second.setSensorSubTypeFromInt(2);
        BridgeState state = stateOf(new Device[] {first, second}, new BridgeResource[] {new Group(0), group});
        BridgeConfiguration configuration = new BridgeConfiguration();
        // The library writes the configuration straight into the field.
        Field config = BridgeState.class.getDeclaredField("config");
        config.setAccessible(true);
        config.set(state, configuration);
        assertNull(state.editedPlaces());

        second.getConfiguration();
        second.setSensorSubTypeFromInt(3);
        group.setName("edited");
        configuration.setName("edited");
        assertArrayEquals(new int[] {1, 3, -1}, state.editedPlaces());
        // Answered once: the refresh that asked replaces them. After a later edit the state looks again and names
        // every object still edited (no refresh replaced the earlier ones here).

        assertNull(state.editedPlaces());
        first.setSensorSubTypeFromInt(7);
        assertArrayEquals(new int[] {0, 1, 3, -1}, state.editedPlaces());
    }

    @Test
    void aKeptObjectKeepsItsEditAndANewOneStartsUnedited() {
        Sensor kept = new Sensor(0);
        Sensor replaced = new Sensor(0);
        BridgeState state = stateOf(new Device[] {kept, replaced}, new BridgeResource[0]);
        kept.setSensorSubTypeFromInt(4);
        Sensor fresh = new Sensor(0);
        fresh.setSensorSubTypeFromInt(5);
        long writes = state.getShadowWrites();
        state.mergeBridgeDevicesShadow(writes, new int[] {0, -1}, new Device[] {null, fresh});
        assertArrayEquals(new int[] {0}, state.editedPlaces());
        state.replaceBridgeDevicesShadow(state.getShadowWrites(), new int[] {0}, new Device[] {new Sensor(0)});
        assertNull(state.editedPlaces());
    }

    @Test
    void anEditMadeWhileTheStateLooksIsFoundByItsNextLook() {
        Sensor first = new Sensor(0);
        BridgeState state = stateOf(new Device[] {first, new EditingWhileLookedAt(first)}, new BridgeResource[0]);
        // The first sensor was looked at before it was edited.
        assertNull(state.editedPlaces());
        assertArrayEquals(new int[] {0}, state.editedPlaces());
    }
}
