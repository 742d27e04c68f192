rampello_add_test(template_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TemplateBendTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TemplateFileTest.cpp
  LIBRARIES rampello_templates
)
target_compile_definitions(template_tests PRIVATE RAMPELLO_TEMPLATE_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/fixtures")

# Bending in the correction window, offscreen on simulated displays.
rampello_add_test(template_window_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/TemplatePanelTest.cpp ${PROJECT_SOURCE_DIR}/tests/app/WidgetTestMain.cpp
  LIBRARIES rampello_app rampello_correction_ui Qt6::Test
  ENVIRONMENT QT_QPA_PLATFORM=offscreen
)
target_include_directories(template_window_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/app)
