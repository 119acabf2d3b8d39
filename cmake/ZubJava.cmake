# The Java binding: the API jar (share/java/zubsdk.jar) and the JNI code,
# which is part of libzubsdk.so. javac writes one header per class with
# native methods; every JNI unit includes its class's header, so a native
# whose parameters differ from the Java declaration fails to compile.
#
# JNI is asked for the JVM component only: without a component FindJNI also
# wants the AWT library, which the headless JDK does not ship. The library
# itself uses the JNI headers only and never links libjvm; the host tests
# (an embedded VM) link JNI::JVM.
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
include(UseJava)

set(ZUB_JAVA_API_DIR ${PROJECT_SOURCE_DIR}/wrappers/java/api)
set(ZUB_JAVA_GENERATED_DIR ${PROJECT_BINARY_DIR}/java/generated)
# The one version: the Java classes carry the project's version, which the
# library compares at load with Sdk::get_version.
configure_file(${ZUB_JAVA_API_DIR}/com/tarnell/lighting/zub/sdk/wrapper/SDKVersion.java.in
  ${ZUB_JAVA_GENERATED_DIR}/com/tarnell/lighting/zub/sdk/wrapper/SDKVersion.java @ONLY)
file(GLOB_RECURSE ZUB_JAVA_API_SOURCES CONFIGURE_DEPENDS ${ZUB_JAVA_API_DIR}/*.java)

# The jar names its module (the API's root package, for applications on the
# module path) and its release.
configure_file(${PROJECT_SOURCE_DIR}/wrappers/java/zubsdk.manifest.in ${ZUB_JAVA_GENERATED_DIR}/zubsdk.manifest @ONLY)

# Every public and protected member of the API is documented: javac checks
# the comments of the API jar (and only of it: the flags are set back for
# the test, example and benchmark jars).
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -Xlint:all -Xdoclint:all/protected -Werror)
add_jar(zubsdk_jar
  SOURCES ${ZUB_JAVA_API_SOURCES} ${ZUB_JAVA_GENERATED_DIR}/com/tarnell/lighting/zub/sdk/wrapper/SDKVersion.java
  OUTPUT_NAME zubsdk
  MANIFEST ${ZUB_JAVA_GENERATED_DIR}/zubsdk.manifest
  GENERATE_NATIVE_HEADERS zubsdk_jni_headers)
set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -Xlint:all -Werror)
install_jar(zubsdk_jar DESTINATION ${CMAKE_INSTALL_DATADIR}/java)
get_target_property(ZUB_JAVA_API_JAR zubsdk_jar JAR_FILE)

# The API's Javadoc, built with every doclint check an error, as
# share/java/zubsdk-javadoc.jar.
set(ZUB_JAVADOC_DIR ${PROJECT_BINARY_DIR}/java/javadoc)
set(ZUB_JAVADOC_JAR ${PROJECT_BINARY_DIR}/java/zubsdk-javadoc.jar)
add_custom_command(OUTPUT ${ZUB_JAVADOC_JAR}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ZUB_JAVADOC_DIR}
  COMMAND ${Java_JAVADOC_EXECUTABLE} -quiet -Xdoclint:all -Werror --release 17
    -doctitle "zubsdk ${PROJECT_VERSION} Java API" -windowtitle "zubsdk ${PROJECT_VERSION}"
    -sourcepath ${ZUB_JAVA_API_DIR}:${ZUB_JAVA_GENERATED_DIR}
    -subpackages com.tarnell.lighting.zub.sdk.wrapper -d ${ZUB_JAVADOC_DIR}
  COMMAND ${Java_JAR_EXECUTABLE} cf ${ZUB_JAVADOC_JAR} -C ${ZUB_JAVADOC_DIR} .
  DEPENDS ${ZUB_JAVA_API_SOURCES} ${ZUB_JAVA_GENERATED_DIR}/com/tarnell/lighting/zub/sdk/wrapper/SDKVersion.java
  COMMENT "Javadoc of the Java API"
  VERBATIM)
add_custom_target(zubsdk_javadoc ALL DEPENDS ${ZUB_JAVADOC_JAR})
install(FILES ${ZUB_JAVADOC_JAR} DESTINATION ${CMAKE_INSTALL_DATADIR}/java)

file(GLOB_RECURSE ZUB_JNI_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/wrappers/java/jni/*.cpp)
target_sources(zubsdk PRIVATE ${ZUB_JNI_SOURCES})
target_link_libraries(zubsdk PRIVATE zubsdk_jni_headers JNI::JNI)
add_dependencies(zubsdk zubsdk_jar)
