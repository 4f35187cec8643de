# Uploading and drawing models: a real GL context (the platform's hidden window), on the display
# or a private Xvfb.
add_executable(model_gl_test model_gl_test.cpp)
target_link_libraries(model_gl_test PRIVATE lb_model_gl lb_platform lb_test_support GTest::gtest_main)
add_test(NAME model.gl COMMAND ${LANEBROOK_WITH_DISPLAY} $<TARGET_FILE:model_gl_test>)
