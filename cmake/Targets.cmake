# The helpers through which every folder declares its library, programs and tests.

include(GoogleTest)

add_custom_target(test_programs)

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
# with the program's name. A program that VALMORA_TESTS does not match is neither run nor built by the
# target test_programs.
function(valmora_test name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;DEPENDS")
  valmora_program(${name} SOURCES ${ARG_SOURCES}
                  DEPENDS ${ARG_DEPENDS} test_support process_end GTest::gmock GTest::gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/test-bin")
  if(NOT name MATCHES "${VALMORA_TESTS}")
    return()
  endif()
  add_dependencies(test_programs ${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${name} TIMEOUT 900)
endfunction()

# valmora_module(<name> URI <uri> SOURCES ... [CONTROLS ...] [TEMPLATES ...] [SHADERS ...]
#                [RESOURCES <folder>] [DEPENDS ...] [TESTS ...] [TEST_DEPENDS ...])
#
# A library that is also the QML module <uri>.
#   SOURCES    list the .cpp files; the header beside each comes with it.
#   CONTROLS   are QML types that the module exports.
#   TEMPLATES  are scenes and instantiable templates, found by their file names.
#   SHADERS    are compiled to ":/shaders/<file name>.qsb".
#   RESOURCES  is a folder whose files are built in at their paths below it: ":/Image/Icon/back.svg".
function(valmora_module name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "URI;RESOURCES"
                        "SOURCES;CONTROLS;TEMPLATES;SHADERS;DEPENDS;TESTS;TEST_DEPENDS")
  foreach(source IN LISTS ARG_SOURCES)
    cmake_path(REPLACE_EXTENSION source .h OUTPUT_VARIABLE header)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${header}")
      list(APPEND ARG_SOURCES ${header})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES ARG_SOURCES)
  valmora_library(${name} SOURCES ${ARG_SOURCES} DEPENDS ${ARG_DEPENDS} Qt6::Quick
                  TESTS ${ARG_TESTS} TEST_DEPENDS ${ARG_TEST_DEPENDS})

  # The generated type registration includes each header by its bare name.
  foreach(source IN LISTS ARG_SOURCES)
    cmake_path(GET source PARENT_PATH folder)
    set_property(SOURCE "${CMAKE_CURRENT_BINARY_DIR}/${name}_qmltyperegistrations.cpp" APPEND
                 PROPERTY INCLUDE_DIRECTORIES "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  endforeach()

  foreach(template IN LISTS ARG_TEMPLATES)
    cmake_path(GET template FILENAME file_name)
    set_source_files_properties(${template} PROPERTIES
                                QT_RESOURCE_ALIAS "templates/${file_name}" QT_QML_SKIP_QMLDIR_ENTRY ON)
  endforeach()

  string(REPLACE "." "/" module_path ${ARG_URI})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  qt_add_qml_module(${name} URI ${ARG_URI} VERSION 1.0 NO_PLUGIN NO_LINT NO_CACHEGEN NO_IMPORT_SCAN
                    RESOURCE_PREFIX /qt/qml OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/qml/${module_path}"
                    QML_FILES ${ARG_CONTROLS} ${ARG_TEMPLATES})

  # Only templates name a module's types, so the linker has to be told to keep their registration.
  string(REPLACE "." "_" registration "qml_register_types_${ARG_URI}")
  string(LENGTH ${registration} length)
  target_link_options(${name} INTERFACE "LINKER:--undefined=_Z${length}${registration}v")

  if(ARG_SHADERS)
    foreach(shader IN LISTS ARG_SHADERS)
      cmake_path(GET shader FILENAME file_name)
      list(APPEND compiled "${file_name}.qsb")
    endforeach()
    qt_add_shaders(${name} ${name}_shaders BATCHABLE SILENT PREFIX /shaders
                   FILES ${ARG_SHADERS} OUTPUTS ${compiled})
  endif()
  if(ARG_RESOURCES)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${ARG_RESOURCES}/*")
    qt_add_resources(${name} ${name}_resources PREFIX / BASE ${ARG_RESOURCES} FILES ${files})
  endif()
endfunction()
