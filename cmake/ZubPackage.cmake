# The installed SDK: the library, the headers applications include, the
# bridge simulator, a CMake package (find_package(zubsdk 1.21) then
# zubsdk::zubsdk) and zubsdk.pc for pkg-config. Every path comes from
# GNUInstallDirs, and both package files find the tree relative to
# themselves, so an installed tree still works after it is moved.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZUB_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/zubsdk)
set(ZUB_INCLUDE_ROOT ${CMAKE_INSTALL_INCLUDEDIR}/zubsdk)

install(TARGETS zubsdk EXPORT zubsdkTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  INCLUDES DESTINATION ${ZUB_INCLUDE_ROOT})
install(TARGETS zubsdk-bridge-sim EXPORT zubsdkTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(EXPORT zubsdkTargets NAMESPACE zubsdk:: DESTINATION ${ZUB_PACKAGE_DIR})

# Headers keep their source layout below one root, since they include each
# other as "src/..." and "support/...". The curl transport's headers stay
# out: they include <curl/curl.h>, and nothing outside the transport needs
# them, so every installed header compiles with the installed tree alone.
# The Java VM holder stays out for the same reason (<jni.h>): only the
# binding inside the library uses it.
foreach(dir support src color_space_conversion modules)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${dir} DESTINATION ${ZUB_INCLUDE_ROOT}
          FILES_MATCHING PATTERN "*.h"
          REGEX "/support/network/http/curl$" EXCLUDE
          REGEX "/support/jni$" EXCLUDE)
endforeach()

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/zubsdkConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/zubsdkConfig.cmake
  INSTALL_DESTINATION ${ZUB_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/zubsdkConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zubsdkConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/zubsdkConfigVersion.cmake
        DESTINATION ${ZUB_PACKAGE_DIR})

# zubsdk.pc names its prefix relative to its own folder.
function(zub_pc_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "\${prefix}/${dir}" PARENT_SCOPE)
  endif()
endfunction()
file(RELATIVE_PATH ZUB_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" ZUB_PC_TO_PREFIX "${ZUB_PC_TO_PREFIX}")
zub_pc_path(ZUB_PC_BINDIR ${CMAKE_INSTALL_BINDIR})
zub_pc_path(ZUB_PC_LIBDIR ${CMAKE_INSTALL_LIBDIR})
zub_pc_path(ZUB_PC_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR})
configure_file(${CMAKE_CURRENT_LIST_DIR}/zubsdk.pc.in ${CMAKE_CURRENT_BINARY_DIR}/zubsdk.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zubsdk.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
