# The zeroing weak references: loads racing an object's last release. An
# executable of its own, so that its class is used before the process forms
# its first weak reference (the other platform seams are tested in
# objc_concurrency_test, tests/objc/tests.cmake).
zub_add_objc_test(objc_weak_table_test TSAN SOURCES
  ${ZUB_TEST_DIR}/WeakTableTest.mm)
