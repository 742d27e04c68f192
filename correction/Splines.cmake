# Autopoints and the smoothing splines of the correction tool: plain C++, no Qt.
set(default_autopoints ${PROJECT_SOURCE_DIR}/resources/Autopoints/Default.ap)
set(program_autopoints ${RAMPELLO_PROGRAM_DIR}/Autopoints/Default.ap)

add_library(rampello_splines STATIC
  ${CMAKE_CURRENT_LIST_DIR}/Autopoints.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Interpolation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PenalizedSpline.cpp
)
target_include_directories(rampello_splines PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(rampello_splines PUBLIC rampello_core PRIVATE alglib)

# ALGLIB's own penalized fit, the reference the tests and benchmarks hold PenalizedSpline to.
add_library(rampello_splines_reference STATIC ${CMAKE_CURRENT_LIST_DIR}/PenalizedSplineReference.cpp)
target_link_libraries(rampello_splines_reference PUBLIC rampello_splines PRIVATE alglib)

# The program folder holds the default autopoint list (the built-in list as a file), so a fresh
# program finds the file its settings name.
add_custom_command(OUTPUT ${program_autopoints}
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${default_autopoints} ${program_autopoints}
  DEPENDS ${default_autopoints}
  COMMENT "Copying the default autopoints into the program folder")
add_custom_target(rampello_default_autopoints ALL DEPENDS ${program_autopoints})
add_dependencies(rampello_splines rampello_default_autopoints)
install(FILES ${default_autopoints} DESTINATION ${RAMPELLO_INSTALL_PROGRAM_DIR}/Autopoints)
