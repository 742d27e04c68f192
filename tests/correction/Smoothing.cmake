# The smoothing commands on the curve model, and the window's smoothing menu, fit window and
# autopoint stepping on simulated displays.
rampello_add_test(curve_smoothing_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CurveSmoothingTest.cpp
  LIBRARIES rampello_curve_smoothing
)
