package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/**
 * A bridge's configuration: its name and identity, network, time, versions, software update, portal and
 * backup state. Members the bridge did not report are null. To change the bridge, set only the members to change
 * on a new object and pass it to the bridge's {@code updateConfiguration}; the members without a setter are
 * reported by the bridge and never sent.
 */
public class BridgeConfiguration extends BridgeResource {
    private byte[] name;
    private byte[] modelId;
    private byte[] manufacturerName;
    private byte[] uniqueId;
    private BridgeNetworkConfiguration networkConfiguration;
    private BridgeTimeConfiguration timeConfiguration;
    private BridgeVersion version;
    private BridgeHomekitAttributes homekitAttributes;
    private SystemSoftwareUpdate systemSoftwareUpdate;
    private Boolean linkButton;
    private BridgePortalConfiguration portalConfiguration;
    private BridgeInternetServicesConfiguration internetServicesConfiguration;
    private Boolean factoryNew;
    private byte[] replacesBridgeId;
    private byte[] starterKitId;
    private BridgeBackup backup;
    private Boolean reboot;
    private Boolean touchlink;

    /** A configuration with every member null. */
    public BridgeConfiguration() {
    }

    /**
     * The bridge's name.
     *
     * @return the name (1 to 16 characters on the bridge), or null
     */
    public String getName() {
        return NativeTools.BytesToString(name);
    }

    /**
     * Sets the bridge's name.
     *
     * @param name the name, 1 to 16 characters
     */
    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
        edited();
    }

    /**
     * The bridge's model id.
     *
     * @return the model id, or null
     */
    public String getModelId() {
        return NativeTools.BytesToString(modelId);
    }

    /**
     * The bridge's manufacturer.
     *
     * @return the name, or null
     */
    public String getManufacturerName() {
        return NativeTools.BytesToString(manufacturerName);
    }

    /**
     * The bridge's unique id ("bridgeid"): 16 hexadecimal digits, upper case.
     *
     * @return the id, or null where the bridge tells none (the public configuration of older firmware; its full
     *         configuration after pairing then has one)
     */
    public String getUniqueId() {
        return NativeTools.BytesToString(uniqueId);
    }

    /**
     * The network settings.
     *
     * @return the settings, or null
     */
    public BridgeNetworkConfiguration getNetworkConfiguration() {
        return handOut(networkConfiguration);
    }

    /**
     * Sets network settings to change.
     *
     * @param networkConfiguration the settings, with only the members to change set
     */
    public void setNetworkConfiguration(BridgeNetworkConfiguration networkConfiguration) {
        this.networkConfiguration = networkConfiguration;
        edited();
    }

    /**
     * The time settings.
     *
     * @return the settings, or null
     */
    public BridgeTimeConfiguration getTimeConfiguration() {
        return handOut(timeConfiguration);
    }

    /**
     * Sets time settings to change.
     *
     * @param timeConfiguration the settings, with only the members to change set
     */
    public void setTimeConfiguration(BridgeTimeConfiguration timeConfiguration) {
        this.timeConfiguration = timeConfiguration;
        edited();
    }

    /**
     * The software versions the bridge reports.
     *
     * @return the versions, or null
     */
    public BridgeVersion getVersion() {
        return version;
    }

    /**
     * The home-automation pairing attributes.
     *
     * @return the attributes, or null
     */
    public BridgeHomekitAttributes getHomekitAttributes() {
        return handOut(homekitAttributes);
    }

    /**
     * Sets home-automation pairing attributes to send (a pairing reset).
     *
     * @param homekitAttributes the attributes
     */
    public void setHomekitAttributes(BridgeHomekitAttributes homekitAttributes) {
        this.homekitAttributes = homekitAttributes;
        edited();
    }

    /**
     * The state of the bridge's software update.
     *
     * @return the state, or null
     */
    public SystemSoftwareUpdate getSystemSoftwareUpdate() {
        return handOut(systemSoftwareUpdate);
    }

    /**
     * Sets software-update settings to change (check for an update, install, automatic install).
     *
     * @param systemSoftwareUpdate the settings
     */
    public void setSystemSoftwareUpdate(SystemSoftwareUpdate systemSoftwareUpdate) {
        this.systemSoftwareUpdate = systemSoftwareUpdate;
        edited();
    }

    /**
     * Whether the link button was pressed within the last 30 seconds, which lets a new application pair.
     *
     * @return the flag, or null
     */
    public Boolean getLinkButton() {
        return linkButton;
    }

    /**
     * Sets the link button's state, as pressing it would (only applications already paired may).
     *
     * @param linkButton true to open pairing for 30 seconds
     */
    public void setLinkButton(Boolean linkButton) {
        this.linkButton = linkButton;
        edited();
    }

    /**
     * The portal settings and state.
     *
     * @return the portal part, or null
     */
    public BridgePortalConfiguration getPortalConfiguration() {
        return handOut(portalConfiguration);
    }

    /**
     * Sets portal settings to change.
     *
     * @param portalConfiguration the settings
     */
    public void setPortalConfiguration(BridgePortalConfiguration portalConfiguration) {
        this.portalConfiguration = portalConfiguration;
        edited();
    }

    /**
     * Which internet services the bridge reaches.
     *
     * @return the services, or null
     */
    public BridgeInternetServicesConfiguration getInternetServicesConfiguration() {
        return internetServicesConfiguration;
    }

    /**
     * Whether the bridge is factory new (never set up).
     *
     * @return the flag, or null
     */
    public Boolean getFactoryNew() {
        return factoryNew;
    }

    /**
     * The unique id of the bridge this one replaces, after a restore.
     *
     * @return the id, or null
     */
    public String getReplacesBridgeId() {
        return NativeTools.BytesToString(replacesBridgeId);
    }

    /**
     * Sets the unique id of the bridge this one replaces.
     *
     * @param replacesBridgeId a unique id, 16 hexadecimal digits
     */
    public void setReplacesBridgeId(String replacesBridgeId) {
        this.replacesBridgeId = NativeTools.StringToBytes(replacesBridgeId);
        edited();
    }

    /**
     * The id of the starter kit the bridge came in.
     *
     * @return the id, or null
     */
    public String getStarterKitId() {
        return NativeTools.BytesToString(starterKitId);
    }

    /**
     * Sets the starter kit id.
     *
     * @param starterKitId the id
     */
    public void setStarterKitId(String starterKitId) {
        this.starterKitId = NativeTools.StringToBytes(starterKitId);
        edited();
    }

    /**
     * The state of the bridge's backup.
     *
     * @return the state, or null
     */
    public BridgeBackup getBackup() {
        return handOut(backup);
    }

    /**
     * Sets backup settings to send (its status starts a backup or a restore).
     *
     * @param backup the backup state
     */
    public void setBackup(BridgeBackup backup) {
        this.backup = backup;
        edited();
    }

    /**
     * Whether a reboot was asked for.
     *
     * @return the flag, or null
     */
    public Boolean getReboot() {
        return reboot;
    }

    /**
     * Asks the bridge to reboot.
     *
     * @param reboot true to reboot
     */
    public void setReboot(Boolean reboot) {
        this.reboot = reboot;
        edited();
    }

    /**
     * Whether a touchlink (pairing a light held close to the bridge) was asked for.
     *
     * @return the flag, or null
     */
    public Boolean getTouchlink() {
        return touchlink;
    }

    /**
     * Asks the bridge for a touchlink, which adds a light held close to it.
     *
     * @param touchlink true to start one
     */
    public void setTouchlink(Boolean touchlink) {
        this.touchlink = touchlink;
        edited();
    }

    /**
     * The kind of object.
     *
     * @return 201, a bridge's
     */
    @Override
    public int getDomainType() {
        return 401;
    }
}
