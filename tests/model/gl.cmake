# Uploading and drawing models: a real GL context (Mesa's headless one: no display), and the
# null backend's answer to whether one is current.
add_executable(model_gl_test model_gl_test.cpp)
target_link_libraries(model_gl_test PRIVATE lb_model_gl lb_platform_null lb_test_support GTest::gtest_main)
add_test(NAME model.gl COMMAND $<TARGET_FILE:model_gl_test>)
