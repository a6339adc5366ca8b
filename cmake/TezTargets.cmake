# Helpers shared by every subsystem: one library and one test executable per folder.

set(TEZ_SOURCE_ROOT ${CMAKE_SOURCE_DIR}/src)

function(tez_apply_flags target)
  target_compile_options(${target} PRIVATE -Wall -Wextra
    # The game rules compute in single precision and the server reproduces the
    # same numbers: a fused multiply-add would change them.
    -ffp-contract=off)
  if(TEZ_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# tez_library(NAME SOURCES ... DEPS ...)
function(tez_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${TEZ_SOURCE_ROOT})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  tez_apply_flags(${name})
  if(TEZ_SANITIZE)
    target_link_options(${name} INTERFACE -fsanitize=address,undefined)
  endif()
endfunction()

# tez_test(NAME SOURCES ... DEPS ...): a GoogleTest executable registered with CTest, running in
# temporary folders of its own (tests/support/IsolatedFolders.h).
# Test files go straight into the executable, never into a library, so nothing is dropped by the linker.
function(tez_test name)
  if(NOT TEZ_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tez_test_main tez_test_support GTest::gtest GTest::gmock)
  tez_apply_flags(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()
