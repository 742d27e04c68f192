# The smoothing commands of the correction tool: plain C++ over the curve model, and the window
# parts (autopoint buttons, smoothing menu, fit window) that the correction window owns.
add_library(rampello_curve_smoothing STATIC ${CMAKE_CURRENT_LIST_DIR}/CurveSmoothing.cpp)
target_link_libraries(rampello_curve_smoothing PUBLIC rampello_splines rampello_correction_model)

target_sources(rampello_correction_ui PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/SmoothingTools.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SplineFitWindow.cpp
)
target_link_libraries(rampello_correction_ui PUBLIC rampello_curve_smoothing)
