# The installed SDK: the library, the headers applications include, the
# bridge simulator, a CMake package (find_package(zubsdk 1.21) then
# zubsdk::zubsdk) and zubsdk.pc for pkg-config; with the Objective-C binding
# also its two archives, its public headers, zubsdk::objc, zubsdk-objc.pc and
# its LeakSanitizer suppressions. Every path comes from GNUInstallDirs, and
# the package files find the tree relative to themselves, so an installed
# tree still works after it is moved.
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

# The Objective-C binding: libzubsdk_objc.a and libzub_objc_shim.a, the
# public YQD headers side by side in include/zubsdk/objc (the private ones
# stay in the source tree), the header GNUstep base looks for when blocks are
# on (include/zubsdk/objc/runtime/objc/blocks_runtime.h), and the
# LeakSanitizer suppressions. zubsdk::objc carries zubsdk::objc_shim (linked
# once, its members pulled by -u options) and zubsdk::objc_platform (the
# runtime, blocks and manual retain/release flags, GNUstep, libobjc and
# libBlocksRuntime); its own dependencies are libcurl and OpenSSL.
set(ZUB_PACKAGE_OBJC_DEPENDENCIES "")
if(ZUB_OBJC)
  install(TARGETS zubsdk_objc zub_objc_shim zub_objc_platform EXPORT zubsdkTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    FILE_SET HEADERS DESTINATION ${ZUB_INCLUDE_ROOT}/objc)
  install(FILES ${PROJECT_SOURCE_DIR}/wrappers/objc/platform/linux/include/objc/blocks_runtime.h
          DESTINATION ${ZUB_INCLUDE_ROOT}/objc/runtime/objc)
  install(FILES ${PROJECT_SOURCE_DIR}/wrappers/objc/platform/linux/lsan.supp
          DESTINATION ${CMAKE_INSTALL_DATADIR}/zubsdk RENAME objc-lsan.supp)
  set(ZUB_PACKAGE_OBJC_DEPENDENCIES "find_dependency(CURL)\nfind_dependency(OpenSSL)")
endif()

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

# zubsdk-objc.pc: the flags of zub_objc_platform for clang, and the link of
# the shim with its -u options, spelled out for a Makefile.
if(ZUB_OBJC)
  zub_pc_path(ZUB_PC_DATADIR ${CMAKE_INSTALL_DATADIR})
  list(JOIN ZUB_OBJC_COMMAND_LINE " " ZUB_PC_OBJC_FLAGS)
  get_target_property(zub_shim_link_options zub_objc_shim INTERFACE_LINK_OPTIONS)
  set(ZUB_PC_SHIM_LINK "")
  foreach(option IN LISTS zub_shim_link_options)
    string(REPLACE "LINKER:" "-Wl," option "${option}")
    list(APPEND ZUB_PC_SHIM_LINK ${option})
  endforeach()
  list(JOIN ZUB_PC_SHIM_LINK " " ZUB_PC_SHIM_LINK)
  set(ZUB_PC_OBJC_LIBS "${ZUB_BLOCKS_RUNTIME_LIBRARY} ${ZUB_GNUSTEP_BASE_LIBRARY} ${ZUB_OBJC_RUNTIME_LIBRARY}")
  foreach(lib IN LISTS CMAKE_DL_LIBS)
    string(APPEND ZUB_PC_OBJC_LIBS " -l${lib}")
  endforeach()
  configure_file(${CMAKE_CURRENT_LIST_DIR}/zubsdk-objc.pc.in ${CMAKE_CURRENT_BINARY_DIR}/zubsdk-objc.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zubsdk-objc.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
