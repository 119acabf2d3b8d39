package com.tarnell.lighting.zub.sdk.wrapper.testsupport;

import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeBackup;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeBackupStatus;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeHomekitAttributes;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeNetworkConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgePortalConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.BridgeTimeConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.DomainObject;
import com.tarnell.lighting.zub.sdk.wrapper.domain.SystemSoftwareUpdate;
import com.tarnell.lighting.zub.sdk.wrapper.domain.SystemSoftwareUpdateAutoInstall;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.Alert;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipAction;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.ClipCondition;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.DoublePair;
import com.tarnell.lighting.zub.sdk.wrapper.domain.clip.Effect;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.Device;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightPoint;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightSource;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.LightState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.light.MultiSourceLuminaire;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.CompoundSensor;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.Sensor;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.SensorState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment.DaylightSensorConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment.DaylightSensorState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment.HumiditySensorState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment.LightLevelSensorConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment.LightLevelSensorState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.environment.TemperatureSensorState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic.GenericFlagSensorState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.generic.GenericStatusSensorState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence.GeofenceSensorConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence.GeofenceSensorState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence.PresenceSensorConfiguration;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.presence.PresenceSensorState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches.OpenCloseSensorState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.device.sensor.switches.SwitchState;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Group;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.GroupClass;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.GroupLightLocation;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.GroupStream;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.GroupType;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.ProxyMode;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.ResourceLink;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.ResourceLinkType;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Scene;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.SceneAppData;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Schedule;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.ScheduleStatus;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.Timer;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.rule.Rule;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.rule.RuleStatus;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern.AbsoluteTimePattern;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern.TimePatternDate;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern.TimePatternTime;
import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.timepattern.TruncatedTimePattern;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;
import java.util.ArrayList;
import java.util.List;
import java.util.Random;
import java.util.concurrent.atomic.AtomicBoolean;
import java.util.concurrent.atomic.AtomicLong;
import java.util.concurrent.atomic.AtomicReference;

import java.util.function.BiConsumer;
import java.util.function.Predicate;

/**
 * What an application may do to the objects a bridge state hands out, as a table of rows: every setter of a light,
 * its state and configuration, a luminaire and its light sources, a group and its stream, a scene and its lights, a
 * sensor, its configuration and state (each family's own members too), a compound sensor, a rule, a schedule, a
 * resource link and the configuration with each of its parts; and what only looks like an edit (changing the copies
 * that getters return). Each row reaches the object it changes through the state's getters, as an application
 * would, and sets a value that differs from the one it finds.
 */
public final class StateEdits {
    /** What a row does to the state's object it reaches. */
    public enum Outcome {
        /** Changes a member: the state's next refresh replaces the object, which keeps the change. */
        CHANGES,
        /** Changes no member but counts as an edit: the next refresh replaces the object. */
        COUNTS,
        /** Changes a copy only: no edit, the object stays. */
        NONE
    }

    private static final class Row<T> {
        final String name;
        final Outcome effect;
        final Class<T> type;
        final Predicate<T> applies;
        final BiConsumer<T, Integer> edit;

        Row(String name, Outcome effect, Class<T> type, Predicate<T> applies, BiConsumer<T, Integer> edit) {
            this.name = name;
            this.effect = effect;
            this.type = type;
            this.applies = applies;
            this.edit = edit;
        }

        Object apply(List<Object> roots, int pick) {
            List<T> targets = new ArrayList<>();
            for (Object root : roots) {
                if (type.isInstance(root) && applies.test(type.cast(root))) {
                    targets.add(type.cast(root));
                }
            }
            if (targets.isEmpty()) {
                return null;
            }
            T target = targets.get(Math.floorMod(pick, targets.size()));
            edit.accept(target, pick);
            return target;
        }
    }

    private static final List<Row<?>> ROWS = new ArrayList<>();

    private StateEdits() {}

    private static <T> void row(String name, Class<T> type, Predicate<T> applies, BiConsumer<T, Integer> edit) {
        ROWS.add(new Row<>(name, Outcome.CHANGES, type, applies, edit));
    }

    private static <T> void row(String name, Outcome effect, Class<T> type, Predicate<T> applies,
            BiConsumer<T, Integer> edit) {
        ROWS.add(new Row<>(name, effect, type, applies, edit));
    }

    private static boolean any(Object object) {
        return true;
    }

    // Values that differ from the one found.
    private static Boolean flipped(Boolean found) {
        return !Boolean.TRUE.equals(found);
    }

    private static Integer other(Integer found, int wanted) {
        return found != null && found == wanted ? wanted + 1 : wanted;
    }

    private static String text(int pick) {
        return "edited " + pick;
    }

    private static <E extends Enum<E>> E otherConstant(E found, E[] constants, int pick) {
        E chosen = constants[Math.floorMod(pick, constants.length)];
        return chosen == found ? constants[(chosen.ordinal() + 1) % constants.length] : chosen;
    }

    private static boolean isPlainLight(LightPoint light) {
        return !(light instanceof LightSource) && light.getLightState() != null;
    }

    private static LightSource firstSource(MultiSourceLuminaire luminaire) {
        return luminaire.getLightSources().get(0);
    }

    private static boolean hasLitSource(MultiSourceLuminaire luminaire) {
        List<LightSource> sources = luminaire.getLightSources();
        return !sources.isEmpty() && !sources.get(0).getLights().isEmpty()
                && sources.get(0).getLights().get(0).getLightState() != null;
    }

    private static <C> boolean configuredAs(Sensor sensor, Class<C> type) {
        return !(sensor instanceof CompoundSensor) && type.isInstance(sensor.getConfiguration());
    }

    private static <S> boolean statedAs(Sensor sensor, Class<S> type) {
        return !(sensor instanceof CompoundSensor) && type.isInstance(sensor.getState());
    }

    private static boolean hasSensors(CompoundSensor sensor) {
        return !sensor.getSensors().isEmpty();
    }

    private static LightPoint firstSceneLight(Scene scene) {
        LightPoint[] lights = scene.getLightsArray();
        return lights == null || lights.length == 0 ? null : lights[0];
    }

    // An edit of a device or resource an action, a condition or a link holds: false when it holds none this table
    // can change.
    private static boolean changesHeld(Object held, int pick, boolean change) {
        if (held instanceof LightPoint && ((LightPoint) held).getLightState() != null) {
            if (change) {
                LightState state = ((LightPoint) held).getLightState();
                state.setBrightness(other(state.getBrightness(), 1 + Math.floorMod(pick, 254)));
            }
            return true;
        }
        if (held instanceof Sensor && !(held instanceof CompoundSensor)) {
            if (change) {
                Sensor sensor = (Sensor) held;
                sensor.setSensorSubTypeFromInt(sensor.getSensorSubTypeAsInt() + 1);
            }
            return true;
        }
        if (held instanceof Group) {
            if (change) {
                ((Group) held).setName(text(pick));
            }
            return true;
        }
        if (held instanceof Scene) {
            if (change) {
                ((Scene) held).setName(text(pick));
            }
            return true;
        }
        if (held instanceof LightState) {
            if (change) {
                LightState state = (LightState) held;
                state.setOn(flipped(state.isOn()));
            }
            return true;
        }
        return false;
    }

    private static Object heldByAction(ClipAction action) {
        if (changesHeld(action.getBodyObject(), 0, false)) {
            return action.getBodyObject();
        }
        if (changesHeld(action.getDevice(), 0, false)) {
            return action.getDevice();
        }
        return changesHeld(action.getResource(), 0, false) ? action.getResource() : null;
    }

    private static Object heldByCondition(ClipCondition condition) {
        return changesHeld(condition.getDevice(), 0, false) ? condition.getDevice()
                : changesHeld(condition.getResource(), 0, false) ? condition.getResource() : null;
    }

    private static Object heldByRule(Rule rule) {
        if (rule.getConditions() != null) {
            for (ClipCondition condition : rule.getConditions()) {
                if (heldByCondition(condition) != null) {
                    return heldByCondition(condition);
                }
            }
        }
        if (rule.getActions() != null) {
            for (ClipAction action : rule.getActions()) {
                if (heldByAction(action) != null) {
                    return heldByAction(action);
                }
            }
        }
        return null;
    }

    private static Object heldByLink(ResourceLink link) {
        if (link.getLinks() != null) {
            for (DomainObject linked : link.getLinks()) {
                if (changesHeld(linked, 0, false)) {
                    return linked;
                }
            }
        }
        return null;
    }

    static {
        // A light and its state and configuration.
        row("light state on", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setOn(flipped(l.getLightState().isOn())));
        row("light state hue", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setHue(other(l.getLightState().getHue(), Math.floorMod(p, 65536))));
        row("light state hue increment", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setHueIncrement(other(l.getLightState().getHueIncrement(), 100 + p)));
        row("light state saturation", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setSaturation(other(l.getLightState().getSaturation(), p % 255)));
        row("light state saturation increment", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setSaturationIncrement(
                        other(l.getLightState().getSaturationIncrement(), 5 + p % 100)));
        row("light state brightness", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setBrightness(other(l.getLightState().getBrightness(), 1 + p % 254)));
        row("light state brightness increment", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setBrightnessIncrement(
                        other(l.getLightState().getBrightnessIncrement(), 3 + p % 100)));
        row("light state colour temperature", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setCT(other(l.getLightState().getCT(), 153 + p % 347)));
        row("light state colour temperature increment", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setCTIncrement(other(l.getLightState().getCTIncrement(), 7 + p % 100)));
        row("light state transition time", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setTransitionTime(
                        other(l.getLightState().getTransitionTime(), 11 + p % 100)));
        row("light state xy", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setXY(new DoublePair(0.1234 + (p % 100) / 1000.0, 0.4321)));
        row("light state xy increment", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setXYIncrement(new DoublePair(0.01, -0.02 - (p % 10) / 100.0)));
        row("light state alert", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setAlert(otherConstant(l.getLightState().getAlert(), Alert.values(), p)));
        row("light state effect", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setEffect(
                        otherConstant(l.getLightState().getEffect(), Effect.values(), p)));
        row("light state colour", LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().setColor(new com.tarnell.lighting.zub.sdk.wrapper.utilities.ZubColor()));
        row("light configuration name", LightPoint.class, l -> isPlainLight(l) && l.getLightConfiguration() != null,
                (l, p) -> l.getLightConfiguration().setName(text(p)));

        // A luminaire, its light sources and their lights.
        row("luminaire update mode", MultiSourceLuminaire.class, StateEdits::any,
                (m, p) -> m.setUpdateModeFromInt(m.getUpdateModeAsInt() + 1));
        row("luminaire light type", MultiSourceLuminaire.class, StateEdits::any,
                (m, p) -> m.setLightType((m.getLightType() + 1) % 6));
        row("luminaire light source added", MultiSourceLuminaire.class, StateEdits::any,
                (m, p) -> m.addLightSource(new LightSource(0, NativeTools.StringToBytes("98"),
                        NativeTools.StringToBytes(m.getIdentifier()))));
        row("luminaire configuration name", MultiSourceLuminaire.class, m -> m.getLightConfiguration() != null,
                (m, p) -> m.getLightConfiguration().setName(text(p)));
        row("light source update mode", MultiSourceLuminaire.class, m -> !m.getLightSources().isEmpty(),
                (m, p) -> firstSource(m).setUpdateModeFromInt(firstSource(m).getUpdateModeAsInt() + 1));
        row("light source light type", MultiSourceLuminaire.class, m -> !m.getLightSources().isEmpty(),
                (m, p) -> firstSource(m).setLightType((firstSource(m).getLightType() + 1) % 6));
        row("light source light added", MultiSourceLuminaire.class, m -> !m.getLightSources().isEmpty(),
                (m, p) -> firstSource(m).addLightPoint(new LightPoint(0, NativeTools.StringToBytes("97"), 1)));
        row("light source light's state", MultiSourceLuminaire.class, StateEdits::hasLitSource, (m, p) -> {
            LightState state = firstSource(m).getLights().get(0).getLightState();
            state.setBrightness(other(state.getBrightness(), 1 + p % 254));
        });

        // A group and its stream.
        row("group identifier", Group.class, StateEdits::any, (g, p) -> g.setIdentifier(text(p)));
        row("group name", Group.class, StateEdits::any, (g, p) -> g.setName(text(p)));
        row("group type", Group.class, StateEdits::any,
                (g, p) -> g.setGroupType(otherConstant(g.getGroupType(), GroupType.values(), p)));
        row("group class", Group.class, StateEdits::any,
                (g, p) -> g.setGroupClass(otherConstant(g.getGroupClass(), GroupClass.values(), p)));
        row("group recycle", Group.class, StateEdits::any, (g, p) -> g.setRecycle(flipped(g.getRecycle())));
        row("group light ids", Group.class, StateEdits::any, (g, p) -> g.setLightIds(List.of("1", text(p))));
        row("group stream", Group.class, StateEdits::any, (g, p) -> {
            GroupStream stream = new GroupStream();
            stream.setOwner(text(p));
            g.setStream(stream);
        });
        row("group stream active", Group.class, g -> g.getStream() != null,
                (g, p) -> g.getStream().setActive(flipped(g.getStream().getActive())));
        row("group stream owner", Group.class, g -> g.getStream() != null, (g, p) -> g.getStream().setOwner(text(p)));
        row("group stream proxy node", Group.class, g -> g.getStream() != null,
                (g, p) -> g.getStream().setProxyNode(text(p)));
        row("group stream proxy mode", Group.class, g -> g.getStream() != null,
                (g, p) -> g.getStream().setProxyMode(otherConstant(g.getStream().getProxyMode(), ProxyMode.values(), p)));
        row("group light locations", Group.class, StateEdits::any, (g, p) -> g.setLightLocations(
                new GroupLightLocation[] {new GroupLightLocation("1", 0.5, -0.25, (p % 10) / 10.0)}));

        // A scene and its lights.
        row("scene identifier", Scene.class, StateEdits::any, (s, p) -> s.setIdentifier(text(p)));
        row("scene name", Scene.class, StateEdits::any, (s, p) -> s.setName(text(p)));
        row("scene lights", Scene.class, s -> firstSceneLight(s) != null, (s, p) -> s.setLightsArray(new LightPoint[0]));
        row("scene light's state", Scene.class, s -> firstSceneLight(s) != null && firstSceneLight(s).getLightState() != null,
                (s, p) -> {
                    LightState state = firstSceneLight(s).getLightState();
                    state.setBrightness(other(state.getBrightness(), 1 + p % 254));
                });
        row("scene transition time", Scene.class, StateEdits::any,
                (s, p) -> s.setTransitionTime(other(s.getTransitionTime(), 13 + p % 100)));
        row("scene recycle", Scene.class, StateEdits::any, (s, p) -> s.setRecycle(flipped(s.getRecycle())));
        row("scene app data", Scene.class, StateEdits::any, (s, p) -> s.setAppData(new SceneAppData(9, text(p))));
        row("scene store light state", Scene.class, StateEdits::any,
                (s, p) -> s.setStoreLightState(flipped(s.getStoreLightState())));

        // A sensor, its configuration and its state.
        row("sensor sub type", Sensor.class, s -> !(s instanceof CompoundSensor),
                (s, p) -> s.setSensorSubTypeFromInt(s.getSensorSubTypeAsInt() + 1));
        row("sensor state", Sensor.class, s -> statedAs(s, SensorState.class), (s, p) -> s.setState(new SensorState()));
        row("sensor configuration", Sensor.class, s -> configuredAs(s, SensorConfiguration.class),
                (s, p) -> s.setConfiguration(new SensorConfiguration()));
        row("sensor configuration name", Sensor.class, s -> configuredAs(s, SensorConfiguration.class),
                (s, p) -> s.getConfiguration().setName(text(p)));
        row("sensor configuration recycle", Sensor.class, s -> configuredAs(s, SensorConfiguration.class),
                (s, p) -> s.getConfiguration().setRecycle(flipped(s.getConfiguration().isRecycle())));
        row("sensor configuration on", Sensor.class, s -> configuredAs(s, SensorConfiguration.class),
                (s, p) -> s.getConfiguration().setOn(flipped(s.getConfiguration().isOn())));
        row("sensor configuration user test", Sensor.class, s -> configuredAs(s, SensorConfiguration.class),
                (s, p) -> s.getConfiguration().setUsertest(flipped(s.getConfiguration().isUsertest())));
        row("sensor configuration url", Sensor.class, s -> configuredAs(s, SensorConfiguration.class),
                (s, p) -> s.getConfiguration().setUrl("http://edited.invalid/" + p));
        row("sensor configuration led indication", Sensor.class, s -> configuredAs(s, SensorConfiguration.class),
                (s, p) -> s.getConfiguration().setLedIndication(flipped(s.getConfiguration().isLedIndication())));
        row("sensor configuration alert", Sensor.class, s -> configuredAs(s, SensorConfiguration.class),
                (s, p) -> s.getConfiguration().setAlertFromInt(s.getConfiguration().getAlertAsInt() + 1));
        row("sensor configuration pending", Sensor.class, s -> configuredAs(s, SensorConfiguration.class),
                (s, p) -> s.getConfiguration().setPending(new String[] {text(p)}));
        row("daylight longitude", Sensor.class, s -> configuredAs(s, DaylightSensorConfiguration.class),
                (s, p) -> ((DaylightSensorConfiguration) s.getConfiguration()).setLongitude("001.000" + p % 10 + "E"));
        row("daylight latitude", Sensor.class, s -> configuredAs(s, DaylightSensorConfiguration.class),
                (s, p) -> ((DaylightSensorConfiguration) s.getConfiguration()).setLatitude("052.000" + p % 10 + "N"));
        row("daylight sunrise offset", Sensor.class, s -> configuredAs(s, DaylightSensorConfiguration.class), (s, p) -> {
            DaylightSensorConfiguration c = (DaylightSensorConfiguration) s.getConfiguration();
            c.setSunriseOffset(other(c.getSunriseOffset(), p % 60));
        });
        row("daylight sunset offset", Sensor.class, s -> configuredAs(s, DaylightSensorConfiguration.class), (s, p) -> {
            DaylightSensorConfiguration c = (DaylightSensorConfiguration) s.getConfiguration();
            c.setSunsetOffset(other(c.getSunsetOffset(), -(p % 60)));
        });
        row("light level threshold dark", Sensor.class, s -> configuredAs(s, LightLevelSensorConfiguration.class),
                (s, p) -> {
                    LightLevelSensorConfiguration c = (LightLevelSensorConfiguration) s.getConfiguration();
                    c.setThresholdDark(other(c.getThresholdDark(), 1000 + p));
                });
        row("light level threshold offset", Sensor.class, s -> configuredAs(s, LightLevelSensorConfiguration.class),
                (s, p) -> {
                    LightLevelSensorConfiguration c = (LightLevelSensorConfiguration) s.getConfiguration();
                    c.setThresholdOffset(other(c.getThresholdOffset(), 100 + p));
                });
        row("geofence radius", Sensor.class, s -> configuredAs(s, GeofenceSensorConfiguration.class), (s, p) -> {
            GeofenceSensorConfiguration c = (GeofenceSensorConfiguration) s.getConfiguration();
            c.setRadius(other(c.getRadius(), 50 + p));
        });
        row("geofence device", Sensor.class, s -> configuredAs(s, GeofenceSensorConfiguration.class),
                (s, p) -> ((GeofenceSensorConfiguration) s.getConfiguration()).setDevice(text(p)));
        row("presence sensitivity", Sensor.class, s -> configuredAs(s, PresenceSensorConfiguration.class), (s, p) -> {
            PresenceSensorConfiguration c = (PresenceSensorConfiguration) s.getConfiguration();
            c.setSensitivity(other(c.getSensitivity(), p % 3));
        });
        row("daylight state", Sensor.class, s -> statedAs(s, DaylightSensorState.class), (s, p) -> {
            DaylightSensorState state = (DaylightSensorState) s.getState();
            state.setDaylight(flipped(state.isDaylight()));
        });
        row("humidity state", Sensor.class, s -> statedAs(s, HumiditySensorState.class), (s, p) -> {
            HumiditySensorState state = (HumiditySensorState) s.getState();
            state.setHumidity(other(state.getHumidity(), 4000 + p));
        });
        row("light level state daylight", Sensor.class, s -> statedAs(s, LightLevelSensorState.class), (s, p) -> {
            LightLevelSensorState state = (LightLevelSensorState) s.getState();
            state.setDaylight(flipped(state.isDaylight()));
        });
        row("light level state dark", Sensor.class, s -> statedAs(s, LightLevelSensorState.class), (s, p) -> {
            LightLevelSensorState state = (LightLevelSensorState) s.getState();
            state.setDark(flipped(state.isDark()));
        });
        row("light level state level", Sensor.class, s -> statedAs(s, LightLevelSensorState.class), (s, p) -> {
            LightLevelSensorState state = (LightLevelSensorState) s.getState();
            state.setLightLevel(other(state.getLightLevel(), 20000 + p));
        });
        row("temperature state", Sensor.class, s -> statedAs(s, TemperatureSensorState.class), (s, p) -> {
            TemperatureSensorState state = (TemperatureSensorState) s.getState();
            state.setTemperature(other(state.getTemperature(), 2100 + p));
        });
        row("generic flag state", Sensor.class, s -> statedAs(s, GenericFlagSensorState.class), (s, p) -> {
            GenericFlagSensorState state = (GenericFlagSensorState) s.getState();
            state.setFlag(flipped(state.isFlag()));
        });
        row("generic status state", Sensor.class, s -> statedAs(s, GenericStatusSensorState.class), (s, p) -> {
            GenericStatusSensorState state = (GenericStatusSensorState) s.getState();
            state.setStatus(other(state.getStatus(), 70 + p));
        });
        row("geofence state", Sensor.class, s -> statedAs(s, GeofenceSensorState.class), (s, p) -> {
            GeofenceSensorState state = (GeofenceSensorState) s.getState();
            state.setPresence(flipped(state.isPresence()));
        });
        row("presence state", Sensor.class, s -> statedAs(s, PresenceSensorState.class), (s, p) -> {
            PresenceSensorState state = (PresenceSensorState) s.getState();
            state.setPresence(flipped(state.isPresence()));
        });
        row("open/close state", Sensor.class, s -> statedAs(s, OpenCloseSensorState.class), (s, p) -> {
            OpenCloseSensorState state = (OpenCloseSensorState) s.getState();
            state.setOpen(flipped(state.isOpen()));
        });
        row("switch state", Sensor.class, s -> statedAs(s, SwitchState.class), (s, p) -> {
            SwitchState state = (SwitchState) s.getState();
            state.setSwitchButtonEventFromInt(state.getSwitchButtonEventAsInt() + 1000);
        });

        // A compound sensor and its members.
        row("compound sensors cleared", CompoundSensor.class, StateEdits::hasSensors, (c, p) -> c.clearSensors());
        row("compound sensor added", CompoundSensor.class, StateEdits::any, (c, p) -> c.addSensor(new Sensor(0)));
        row("compound member's configuration", CompoundSensor.class,
                c -> hasSensors(c) && c.getSensors().get(0).getConfiguration() != null,
                (c, p) -> c.getSensors().get(0).getConfiguration().setName(text(p)));
        row("compound member from the array", CompoundSensor.class, StateEdits::hasSensors, (c, p) -> {
            Sensor member = c.getSensorsArray()[0];
            member.setSensorSubTypeFromInt(member.getSensorSubTypeAsInt() + 1);
        });

        // A rule, its conditions and actions.
        row("rule identifier", Rule.class, StateEdits::any, (r, p) -> r.setIdentifier(text(p)));
        row("rule name", Rule.class, StateEdits::any, (r, p) -> r.setName(text(p)));
        row("rule status", Rule.class, StateEdits::any,
                (r, p) -> r.setStatus(otherConstant(r.getStatus(), RuleStatus.values(), p)));
        row("rule recycle", Rule.class, StateEdits::any, (r, p) -> r.setRecycle(flipped(r.getRecycle())));
        row("rule conditions", Rule.class, r -> r.getConditions() != null && !r.getConditions().isEmpty(),
                (r, p) -> r.setConditions(List.of()));
        row("rule actions", Rule.class, StateEdits::any,
                (r, p) -> r.setActions(List.of(new ClipAction("/lights/1/state", "PUT", "{\"on\":true}"))));
        row("what a rule's condition or action holds", Rule.class, r -> heldByRule(r) != null,
                (r, p) -> changesHeld(heldByRule(r), p, true));

        // A schedule and its action.
        row("schedule identifier", Schedule.class, StateEdits::any, (s, p) -> s.setIdentifier(text(p)));
        row("schedule name", Schedule.class, StateEdits::any, (s, p) -> s.setName(text(p)));
        row("schedule description", Schedule.class, StateEdits::any, (s, p) -> s.setDescription(text(p)));
        row("schedule utc time", Schedule.class, StateEdits::any,
                (s, p) -> s.setUtcTime(new AbsoluteTimePattern(new TimePatternDate(2031, 1, 2, 3, 4, p % 60))));
        row("schedule local time", Schedule.class, StateEdits::any,
                (s, p) -> s.setLocalTime(new TruncatedTimePattern(new TimePatternTime(5, 6, p % 60))));
        row("schedule auto delete", Schedule.class, StateEdits::any,
                (s, p) -> s.setAutoDelete(flipped(s.getAutoDelete())));
        row("schedule recycle", Schedule.class, StateEdits::any, (s, p) -> s.setRecycle(flipped(s.getRecycle())));
        row("schedule status", Schedule.class, StateEdits::any,
                (s, p) -> s.setStatus(otherConstant(s.getStatus(), ScheduleStatus.values(), p)));
        row("schedule action", Schedule.class, StateEdits::any,
                (s, p) -> s.setClipAction(new ClipAction("/groups/0/action", "PUT", "{\"on\":false}")));
        row("what a schedule's action holds", Schedule.class,
                s -> s.getClipAction() != null && heldByAction(s.getClipAction()) != null,
                (s, p) -> changesHeld(heldByAction(s.getClipAction()), p, true));
        // The timer shares the schedule's action, so the schedule counts as edited.
        row("a timer made from a schedule", Outcome.COUNTS, Schedule.class, StateEdits::any, (s, p) -> new Timer(s));

        // A resource link and what it links.
        row("resource link identifier", ResourceLink.class, StateEdits::any, (r, p) -> r.setIdentifier(text(p)));
        row("resource link name", ResourceLink.class, StateEdits::any, (r, p) -> r.setName(text(p)));
        row("resource link description", ResourceLink.class, StateEdits::any, (r, p) -> r.setDescription(text(p)));
        row("resource link type", ResourceLink.class, StateEdits::any,
                (r, p) -> r.setResourceLinkType(otherConstant(r.getResourceLinkType(), ResourceLinkType.values(), p)));
        row("resource link class", ResourceLink.class, StateEdits::any,
                (r, p) -> r.setClassId(other(r.getClassId(), 10000 + p)));
        row("resource link recycle", ResourceLink.class, StateEdits::any,
                (r, p) -> r.setRecycle(flipped(r.getRecycle())));
        row("resource link links", ResourceLink.class, r -> r.getLinks() != null && !r.getLinks().isEmpty(),
                (r, p) -> r.setLinks(List.of()));
        row("what a resource link links", ResourceLink.class, r -> heldByLink(r) != null,
                (r, p) -> changesHeld(heldByLink(r), p, true));

        // The configuration and its parts.
        row("configuration name", BridgeConfiguration.class, StateEdits::any, (c, p) -> c.setName(text(p)));
        row("configuration network", BridgeConfiguration.class, StateEdits::any, (c, p) -> {
            BridgeNetworkConfiguration network = new BridgeNetworkConfiguration();
            network.setIpAddress("192.0.2." + (100 + p % 100));
            c.setNetworkConfiguration(network);
        });
        row("network zigbee channel", BridgeConfiguration.class, c -> c.getNetworkConfiguration() != null, (c, p) -> {
            BridgeNetworkConfiguration network = c.getNetworkConfiguration();
            network.setZigbeeChannel(other(network.getZigbeeChannel(), 11 + p % 5));
        });
        row("network dhcp", BridgeConfiguration.class, c -> c.getNetworkConfiguration() != null,
                (c, p) -> c.getNetworkConfiguration().setDhcp(flipped(c.getNetworkConfiguration().getDhcp())));
        row("network address", BridgeConfiguration.class, c -> c.getNetworkConfiguration() != null,
                (c, p) -> c.getNetworkConfiguration().setIpAddress("192.0.2." + (100 + p % 100)));
        row("network mask", BridgeConfiguration.class, c -> c.getNetworkConfiguration() != null,
                (c, p) -> c.getNetworkConfiguration().setNetmask("255.255.0.0"));
        row("network gateway", BridgeConfiguration.class, c -> c.getNetworkConfiguration() != null,
                (c, p) -> c.getNetworkConfiguration().setGateway("192.0.2." + (200 + p % 50)));
        row("configuration time", BridgeConfiguration.class, StateEdits::any, (c, p) -> {
            BridgeTimeConfiguration time = new BridgeTimeConfiguration();
            time.setTimeZone("Etc/GMT+" + (1 + p % 9));
            c.setTimeConfiguration(time);
        });
        row("time utc", BridgeConfiguration.class, c -> c.getTimeConfiguration() != null, (c, p) -> c
                .getTimeConfiguration().setUtc(new AbsoluteTimePattern(new TimePatternDate(2030, 5, 6, 7, 8, p % 60))));
        row("time zone", BridgeConfiguration.class, c -> c.getTimeConfiguration() != null,
                (c, p) -> c.getTimeConfiguration().setTimeZone("Etc/GMT+" + (1 + p % 9)));
        row("configuration homekit", BridgeConfiguration.class, StateEdits::any, (c, p) -> {
            BridgeHomekitAttributes homekit = new BridgeHomekitAttributes();
            homekit.setResetPairing(Boolean.TRUE);
            c.setHomekitAttributes(homekit);
        });
        row("homekit reset pairing", BridgeConfiguration.class, c -> c.getHomekitAttributes() != null,
                (c, p) -> c.getHomekitAttributes().setResetPairing(flipped(c.getHomekitAttributes().getResetPairing())));
        row("configuration software update", BridgeConfiguration.class, StateEdits::any, (c, p) -> {
            SystemSoftwareUpdate update = new SystemSoftwareUpdate();
            update.setInstall(Boolean.TRUE);
            c.setSystemSoftwareUpdate(update);
        });
        row("software update check", BridgeConfiguration.class, c -> c.getSystemSoftwareUpdate() != null, (c, p) -> c
                .getSystemSoftwareUpdate().setCheckForUpdate(flipped(c.getSystemSoftwareUpdate().getCheckForUpdate())));
        row("software update install", BridgeConfiguration.class, c -> c.getSystemSoftwareUpdate() != null,
                (c, p) -> c.getSystemSoftwareUpdate().setInstall(flipped(c.getSystemSoftwareUpdate().getInstall())));
        row("software update auto install", BridgeConfiguration.class, c -> c.getSystemSoftwareUpdate() != null,
                (c, p) -> {
                    SystemSoftwareUpdateAutoInstall autoInstall = new SystemSoftwareUpdateAutoInstall();
                    autoInstall.setIsOn(Boolean.FALSE);
                    c.getSystemSoftwareUpdate().setAutoInstall(autoInstall);
                });
        row("auto install on", BridgeConfiguration.class,
                c -> c.getSystemSoftwareUpdate() != null && c.getSystemSoftwareUpdate().getAutoInstall() != null,
                (c, p) -> {
                    SystemSoftwareUpdateAutoInstall autoInstall = c.getSystemSoftwareUpdate().getAutoInstall();
                    autoInstall.setIsOn(flipped(autoInstall.getIsOn()));
                });
        row("auto install time", BridgeConfiguration.class,
                c -> c.getSystemSoftwareUpdate() != null && c.getSystemSoftwareUpdate().getAutoInstall() != null,
                (c, p) -> c.getSystemSoftwareUpdate().getAutoInstall().setUpdateTime(
                        new TruncatedTimePattern(new TimePatternTime(3, 17, p % 60))));
        row("configuration link button", BridgeConfiguration.class, StateEdits::any,
                (c, p) -> c.setLinkButton(flipped(c.getLinkButton())));
        row("configuration portal", BridgeConfiguration.class, StateEdits::any, (c, p) -> {
            BridgePortalConfiguration portal = new BridgePortalConfiguration();
            portal.setPortalServices(Boolean.FALSE);
            c.setPortalConfiguration(portal);
        });
        row("portal services", BridgeConfiguration.class, c -> c.getPortalConfiguration() != null, (c, p) -> c
                .getPortalConfiguration().setPortalServices(flipped(c.getPortalConfiguration().getPortalServices())));
        row("configuration replaced bridge", BridgeConfiguration.class, StateEdits::any,
                (c, p) -> c.setReplacesBridgeId(text(p)));
        row("configuration starter kit", BridgeConfiguration.class, StateEdits::any,
                (c, p) -> c.setStarterKitId(text(p)));
        row("configuration backup", BridgeConfiguration.class, StateEdits::any, (c, p) -> {
            BridgeBackup backup = new BridgeBackup();
            backup.setStatus(BridgeBackupStatus.PREPARE_RESTORE);
            c.setBackup(backup);
        });
        row("backup status", BridgeConfiguration.class, c -> c.getBackup() != null,
                (c, p) -> c.getBackup().setStatus(otherConstant(c.getBackup().getStatus(), BridgeBackupStatus.values(), p)));
        row("configuration reboot", BridgeConfiguration.class, StateEdits::any,
                (c, p) -> c.setReboot(flipped(c.getReboot())));
        row("configuration touchlink", BridgeConfiguration.class, StateEdits::any,
                (c, p) -> c.setTouchlink(flipped(c.getTouchlink())));

        // Reading, and changing what getters hand out as copies: no edit.
        row("reading a light's state", Outcome.NONE, LightPoint.class, StateEdits::isPlainLight,
                (l, p) -> l.getLightState().getBrightness());
        row("a group's light ids, added to", Outcome.NONE, Group.class, g -> g.getLightIds() != null,
                (g, p) -> g.getLightIds().add(text(p)));
        row("a group's light locations, overwritten", Outcome.NONE, Group.class,
                g -> g.getLightLocations() != null && g.getLightLocations().length > 0,
                (g, p) -> g.getLightLocations()[0] = null);
        row("a scene's lights, overwritten", Outcome.NONE, Scene.class, s -> firstSceneLight(s) != null,
                (s, p) -> s.getLightsArray()[0] = null);
        row("a scene's date, set", Outcome.NONE, Scene.class, s -> s.getLastUpdated() != null,
                (s, p) -> s.getLastUpdated().setTime(0));
        row("a luminaire's light sources, cleared", Outcome.NONE, MultiSourceLuminaire.class,
                m -> !m.getLightSources().isEmpty(), (m, p) -> m.getLightSources().clear());
        row("a light source's lights, cleared", Outcome.NONE, MultiSourceLuminaire.class,
                m -> !m.getLightSources().isEmpty(), (m, p) -> firstSource(m).getLights().clear());
        row("a compound sensor's members, cleared", Outcome.NONE, CompoundSensor.class, StateEdits::hasSensors,
                (c, p) -> c.getSensors().clear());
        row("a compound sensor's member array, overwritten", Outcome.NONE, CompoundSensor.class,
                StateEdits::hasSensors, (c, p) -> c.getSensorsArray()[0] = null);
        row("a sensor state's date, set", Outcome.NONE, Sensor.class,
                s -> statedAs(s, SensorState.class) && s.getState().getLastUpdated() != null,
                (s, p) -> s.getState().getLastUpdated().setTime(0));

        row("a rule's conditions and actions, cleared", Outcome.NONE, Rule.class, r -> r.getConditions() != null,
                (r, p) -> {
                    r.getConditions().clear();
                    if (r.getActions() != null) {
                        r.getActions().clear();
                    }
                });
        row("a rule's date, set", Outcome.NONE, Rule.class, r -> r.getCreated() != null,
                (r, p) -> r.getCreated().setTime(0));
        row("a resource link's links, cleared", Outcome.NONE, ResourceLink.class, r -> r.getLinks() != null,
                (r, p) -> r.getLinks().clear());
    }

    /**
     * The number of rows.
     *
     * @return the count
     */
    public static int rows() {
        return ROWS.size();
    }

    /**
     * A row's name.
     *
     * @param row the row's index
     * @return its name
     */
    public static String name(int row) {
        return ROWS.get(row).name;
    }

    /**
     * What a row does.
     *
     * @param row the row's index
     * @return 0 it changes a member, 1 it counts as an edit without changing one, 2 it is no edit
     */
    public static int effect(int row) {
        return ROWS.get(row).effect.ordinal();
    }

    /**
     * Applies a row to one of the state's objects it applies to, chosen by pick.
     *
     * @param state the bridge state
     * @param row the row's index
     * @param pick chooses the object and the value set
     * @return the state's object (device, resource or configuration) the row reached, or null when the state holds
     *         none it applies to
     */
    public static Object apply(BridgeState state, int row, int pick) {
        return ROWS.get(row).apply(holdings(state), pick);
    }

    /**
     * An application thread that applies rows to a state's objects, one after another, until stopped.
     */
    public static final class Editor {
        private final AtomicBoolean running = new AtomicBoolean(true);
        private final AtomicLong edits = new AtomicLong();
        private final AtomicReference<Throwable> failure = new AtomicReference<>();
        private final Thread thread;

        /**
         * Starts editing.
         *
         * @param state the bridge state whose objects are edited
         * @param seed chooses the rows and objects
         */
        public Editor(BridgeState state, long seed) {
            Random random = new Random(seed);
            thread = new Thread(() -> {
                try {
                    while (running.get()) {
                        if (apply(state, random.nextInt(ROWS.size()), random.nextInt(1000)) != null) {
                            edits.incrementAndGet();
                        }
                    }
                } catch (RuntimeException | Error e) {
                    failure.set(e);
                }
            }, "state-editor");
            thread.start();
        }

        /**
         * Stops the thread and waits for it (10 s at most).
         *
         * @return the rows applied, or -1 when an edit raised or the thread did not end
         */
        public long stop() throws InterruptedException {
            running.set(false);
            thread.join(10000);
            return thread.isAlive() || failure.get() != null ? -1 : edits.get();
        }
    }

    /**
     * The objects a state hands out at the top: its devices, its resources, its configuration.
     *
     * @param state the bridge state
     * @return a new list
     */
    public static List<Object> holdings(BridgeState state) {
        List<Object> held = new ArrayList<>();
        for (Device device : state.getDevices()) {
            held.add(device);
        }
        for (BridgeResource resource : state.getResources()) {
            held.add(resource);
        }
        held.add(state.getBridgeConfiguration());
        return held;
    }

    /**
     * Checks what a refresh did to the objects of before (taken with {@link #holdings} ahead of it): every one but
     * the edited object is still held, at its place; the edited one, when given, is not, and where effect is 0 it still
     * differs from the object held in its place.
     *
     * @param before the holdings before the refresh
     * @param state the bridge state after it
     * @param edited the object an edit reached, or null
     * @param effect the edit's effect (as {@link #effect} answers)
     * @return the first fault, or null
     */
    public static String afterRefresh(List<Object> before, BridgeState state, Object edited, int effect) {
        List<Object> now = holdings(state);
        if (now.size() != before.size()) {
            return "holdings " + before.size() + " / " + now.size();
        }
        for (int i = 0; i < now.size(); i++) {
            Object was = before.get(i);
            if (was != edited) {
                if (now.get(i) != was) {
                    return "object " + i + " (" + was.getClass().getSimpleName() + ") was replaced";
                }
            } else if (now.get(i) == was) {
                return "the edited object " + i + " (" + was.getClass().getSimpleName() + ") is still held";
            } else if (effect == Outcome.CHANGES.ordinal() && StateComparison.firstDifference(was, now.get(i)) == null) {
                return "the edited object " + i + " lost its edit";
            }
        }
        return null;
    }
}
