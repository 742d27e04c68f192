# Shadow and highlight templates: the template files, the default template and the bending
# arithmetic. Plain C++; the correction window calls it.
add_library(rampello_templates STATIC
  ${CMAKE_CURRENT_LIST_DIR}/TemplateBend.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateCurve.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateFile.cpp
)
target_include_directories(rampello_templates PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(rampello_templates PUBLIC rampello_core)
