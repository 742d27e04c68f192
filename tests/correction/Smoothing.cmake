# The smoothing commands on the curve model, and the window's smoothing menu, fit window and
# autopoint stepping on simulated displays.
rampello_add_test(curve_smoothing_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/CurveSmoothingTest.cpp
  LIBRARIES rampello_curve_smoothing
)

rampello_add_test(smoothing_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/SmoothingWindowTest.cpp ${PROJECT_SOURCE_DIR}/tests/app/WidgetTestMain.cpp
  LIBRARIES rampello_app rampello_correction_ui Qt6::Test
  ENVIRONMENT QT_QPA_PLATFORM=offscreen
)
target_include_directories(smoothing_window_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/app)
