# install_consumer: installs this tree, moves the installed tree, and builds
# and runs the example consumer against it through the CMake package and
# through pkg-config, with this tree's compiler and sanitizer flags (the
# installed library is instrumented like the tree); with the Objective-C
# binding, the Objective-C main job too, both ways, and the README's
# Objective-C program with the README's two build forms, read from the
# installed README and run as written. It also checks the installed layout,
# that no installed header needs a third-party header and that the
# Objective-C headers name no C++ the installed headers do not declare.
if(NOT ZUB_TSAN_ONLY)
  list(JOIN ZUB_SANITIZE_COMPILE_OPTIONS " " zub_consumer_cxx_flags)
  list(JOIN ZUB_SANITIZE_LINK_OPTIONS " " zub_consumer_link_flags)
  add_test(NAME install_consumer
    COMMAND ${CMAKE_COMMAND}
      -DBUILD_DIR=${PROJECT_BINARY_DIR}
      -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
      -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/install_consumer
      -DCONFIG=${CMAKE_BUILD_TYPE}
      -DVERSION=${PROJECT_VERSION}
      -DGENERATOR=${CMAKE_GENERATOR}
      -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}
      -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
      -DCXX_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER}
      "-DCXX_FLAGS=${CMAKE_CXX_FLAGS} ${zub_consumer_cxx_flags}"
      "-DLINK_FLAGS=${CMAKE_EXE_LINKER_FLAGS} ${zub_consumer_link_flags}"
      -DBINDIR=${CMAKE_INSTALL_BINDIR}
      -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
      -DINCLUDEDIR=${CMAKE_INSTALL_INCLUDEDIR}
      -DDOCDIR=${CMAKE_INSTALL_DOCDIR}
      -DDATADIR=${CMAKE_INSTALL_DATADIR}
      -DWITH_JAR=$<BOOL:${ZUB_JAVA}>
      -DWITH_OBJC=$<BOOL:${ZUB_OBJC}>
      -DOBJCXX_COMPILER=${CMAKE_OBJCXX_COMPILER}
      "-DOBJCXX_FLAGS=${CMAKE_OBJCXX_FLAGS} ${zub_consumer_cxx_flags}"
      -P ${ZUB_TEST_DIR}/InstallConsumerTest.cmake)
  # Two builds of main_job.cpp and, with the Objective-C binding, two of the
  # Objective-C main job, each run once against the simulator, and two of
  # the README's Objective-C program.
  set_tests_properties(install_consumer PROPERTIES TIMEOUT 900)
endif()
