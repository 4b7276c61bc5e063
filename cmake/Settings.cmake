# Language, warnings and output folders, the same for every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Programs find the packaged data at ../data and their plug-ins at ../lib.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/lib")
set(CMAKE_BUILD_RPATH "$ORIGIN/../lib")
set(VALMORA_DATA_DIR "${PROJECT_BINARY_DIR}/data")

# Fused multiply-add would make single-precision results depend on the processor.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers -ffp-contract=off)
add_link_options(-fuse-ld=mold LINKER:--as-needed)

set(VALMORA_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty")
set(VALMORA_TESTS "." CACHE STRING "A regular expression for the test programs to run")
if(VALMORA_SANITIZERS)
  # Making the packaged data would take long here, so the default build lends its own.
  file(CREATE_LINK ../data "${VALMORA_DATA_DIR}" SYMBOLIC)
  add_compile_options(-fsanitize=${VALMORA_SANITIZERS} -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -O1 -g1)
  add_link_options(-fsanitize=${VALMORA_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE}")
endif()
