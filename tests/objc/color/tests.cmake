# Colours in RGB, HSV, HSL, xy and colour temperature within a model's gamut.
zub_add_objc_test(objc_color_test SOURCES
  ${ZUB_TEST_DIR}/ColorTest.mm)
