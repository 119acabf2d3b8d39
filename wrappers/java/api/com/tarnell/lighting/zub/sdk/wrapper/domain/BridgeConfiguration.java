package com.tarnell.lighting.zub.sdk.wrapper.domain;

import com.tarnell.lighting.zub.sdk.wrapper.domain.resource.BridgeResource;
import com.tarnell.lighting.zub.sdk.wrapper.utilities.NativeTools;

/** A bridge's configuration. Members the bridge did not report are null; the settable ones are sent with an update. */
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

    public BridgeConfiguration() {
    }

    public String getName() {
        return NativeTools.BytesToString(name);
    }

    public void setName(String name) {
        this.name = NativeTools.StringToBytes(name);
    }

    public String getModelId() {
        return NativeTools.BytesToString(modelId);
    }

    public String getManufacturerName() {
        return NativeTools.BytesToString(manufacturerName);
    }

    public String getUniqueId() {
        return NativeTools.BytesToString(uniqueId);
    }

    public BridgeNetworkConfiguration getNetworkConfiguration() {
        return networkConfiguration;
    }

    public void setNetworkConfiguration(BridgeNetworkConfiguration networkConfiguration) {
        this.networkConfiguration = networkConfiguration;
    }

    public BridgeTimeConfiguration getTimeConfiguration() {
        return timeConfiguration;
    }

    public void setTimeConfiguration(BridgeTimeConfiguration timeConfiguration) {
        this.timeConfiguration = timeConfiguration;
    }

    public BridgeVersion getVersion() {
        return version;
    }

    public BridgeHomekitAttributes getHomekitAttributes() {
        return homekitAttributes;
    }

    public void setHomekitAttributes(BridgeHomekitAttributes homekitAttributes) {
        this.homekitAttributes = homekitAttributes;
    }

    public SystemSoftwareUpdate getSystemSoftwareUpdate() {
        return systemSoftwareUpdate;
    }

    public void setSystemSoftwareUpdate(SystemSoftwareUpdate systemSoftwareUpdate) {
        this.systemSoftwareUpdate = systemSoftwareUpdate;
    }

    public Boolean getLinkButton() {
        return linkButton;
    }

    public void setLinkButton(Boolean linkButton) {
        this.linkButton = linkButton;
    }

    public BridgePortalConfiguration getPortalConfiguration() {
        return portalConfiguration;
    }

    public void setPortalConfiguration(BridgePortalConfiguration portalConfiguration) {
        this.portalConfiguration = portalConfiguration;
    }

    public BridgeInternetServicesConfiguration getInternetServicesConfiguration() {
        return internetServicesConfiguration;
    }

    public Boolean getFactoryNew() {
        return factoryNew;
    }

    public String getReplacesBridgeId() {
        return NativeTools.BytesToString(replacesBridgeId);
    }

    public void setReplacesBridgeId(String replacesBridgeId) {
        this.replacesBridgeId = NativeTools.StringToBytes(replacesBridgeId);
    }

    public String getStarterKitId() {
        return NativeTools.BytesToString(starterKitId);
    }

    public void setStarterKitId(String starterKitId) {
        this.starterKitId = NativeTools.StringToBytes(starterKitId);
    }

    public BridgeBackup getBackup() {
        return backup;
    }

    public void setBackup(BridgeBackup backup) {
        this.backup = backup;
    }

    public Boolean getReboot() {
        return reboot;
    }

    public void setReboot(Boolean reboot) {
        this.reboot = reboot;
    }

    public Boolean getTouchlink() {
        return touchlink;
    }

    public void setTouchlink(Boolean touchlink) {
        this.touchlink = touchlink;
    }

    @Override
    public int getDomainType() {
        return 401;
    }
}
