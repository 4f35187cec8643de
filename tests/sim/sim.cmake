# The simulation: world records, rack reset, ball and pin motion, contacts, whole throws.
add_executable(lb_sim_tests
  ${CMAKE_CURRENT_LIST_DIR}/world_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ball_motion_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pin_motion_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/contacts_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/pin_pairs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/outcome_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/determinism_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sound_events_test.cpp)
target_link_libraries(lb_sim_tests PRIVATE lb_sim lb_test_support GTest::gtest_main)
gtest_discover_tests(lb_sim_tests TEST_PREFIX "sim.")

# A binary of its own: it replaces the global operator new to count allocations.
add_executable(lb_sim_allocation_tests ${CMAKE_CURRENT_LIST_DIR}/no_allocation_test.cpp
               ${PROJECT_SOURCE_DIR}/tests/support/allocation_counter.cpp)
target_link_libraries(lb_sim_allocation_tests PRIVATE lb_sim lb_test_support GTest::gtest_main)
gtest_discover_tests(lb_sim_allocation_tests TEST_PREFIX "sim.")

# Flags that would change the arithmetic are refused by the configure step and the sources.
add_test(NAME sim.float_rules
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/float_rules_test.sh ${PROJECT_SOURCE_DIR}
                 ${CMAKE_CXX_COMPILER})
