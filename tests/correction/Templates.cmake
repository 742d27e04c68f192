rampello_add_test(template_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TemplateBendTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateFileTest.cpp
  LIBRARIES rampello_templates
)
target_compile_definitions(template_tests PRIVATE RAMPELLO_TEMPLATE_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")
