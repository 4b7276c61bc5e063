# The helpers through which every folder declares its library, programs and tests.

include(GoogleTest)

# valmora_library(<name> SOURCES ... [DEPENDS ...] [TESTS ...] [TEST_DEPENDS ...])
#
# A static library and, with TESTS, the program <name>_test. Headers are included by their path
# below src/ or tools/.
function(valmora_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;DEPENDS;TESTS;TEST_DEPENDS")
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/(tools|tests)")
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/${CMAKE_MATCH_1}")
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(ARG_TESTS)
    valmora_test(${name}_test SOURCES ${ARG_TESTS} DEPENDS ${name} ${ARG_TEST_DEPENDS})
  endif()
endfunction()

# valmora_program(<name> SOURCES ... [DEPENDS ...]): a program in bin/.
function(valmora_program name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;DEPENDS")
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/src" "${PROJECT_SOURCE_DIR}/tools")
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS})
endfunction()

# valmora_test(<name> SOURCES ... [DEPENDS ...])
#
# A GoogleTest program in test-bin/. CTest runs each of its tests in a process of its own, labelled
# with the program's name.
function(valmora_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;DEPENDS")
  valmora_program(${name} SOURCES ${ARG_SOURCES}
                  DEPENDS ${ARG_DEPENDS} test_support GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/test-bin")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${name} TIMEOUT 900)
endfunction()
