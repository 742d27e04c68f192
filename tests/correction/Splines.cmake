# Autopoints and smoothing splines; the penalized fit is checked against ALGLIB's own routine.
rampello_add_test(spline_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/AutopointsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/InterpolationTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PenalizedSplineTest.cpp
  LIBRARIES rampello_splines rampello_splines_reference
)
target_compile_definitions(spline_tests PRIVATE
  RAMPELLO_DEFAULT_AUTOPOINTS="${PROJECT_SOURCE_DIR}/resources/Autopoints/Default.ap"
  RAMPELLO_PROGRAM_AUTOPOINTS="${RAMPELLO_PROGRAM_DIR}/Autopoints/Default.ap")
