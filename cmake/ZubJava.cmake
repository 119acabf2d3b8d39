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

set(CMAKE_JAVA_COMPILE_FLAGS --release 17 -Xlint:all -Werror)
add_jar(zubsdk_jar
  SOURCES ${ZUB_JAVA_API_SOURCES} ${ZUB_JAVA_GENERATED_DIR}/com/tarnell/lighting/zub/sdk/wrapper/SDKVersion.java
  OUTPUT_NAME zubsdk
  GENERATE_NATIVE_HEADERS zubsdk_jni_headers)
install_jar(zubsdk_jar DESTINATION ${CMAKE_INSTALL_DATADIR}/java)
get_target_property(ZUB_JAVA_API_JAR zubsdk_jar JAR_FILE)

file(GLOB_RECURSE ZUB_JNI_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/wrappers/java/jni/*.cpp)
target_sources(zubsdk PRIVATE ${ZUB_JNI_SOURCES})
target_link_libraries(zubsdk PRIVATE zubsdk_jni_headers JNI::JNI)
add_dependencies(zubsdk zubsdk_jar)
