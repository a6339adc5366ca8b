# Helpers shared by every subsystem: one library and one test executable per folder, each library
# in a layer of src/CMakeLists.txt.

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

# tez_layers(NAME ...): the layers, lowest first.
function(tez_layers)
  set_property(GLOBAL PROPERTY TEZ_LAYERS ${ARGN})
endfunction()

# tez_library(NAME LAYER layer SOURCES ... DEPS ...): the library of the calling folder. Without
# sources it is a header-only (interface) library. DEPS may name only libraries of the same layer
# or a lower one (checked by tez_check_layers once every folder is read).
function(tez_library name)
  cmake_parse_arguments(ARG "" "LAYER" "SOURCES;DEPS" ${ARGN})
  get_property(layers GLOBAL PROPERTY TEZ_LAYERS)
  list(FIND layers "${ARG_LAYER}" index)
  if(index LESS 0)
    message(FATAL_ERROR "tez_library(${name}): LAYER '${ARG_LAYER}' is none of: ${layers}")
  endif()
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    if(COMMAND tez_sanitize_speed)  # TezBuildSpeed.cmake; the layer tests' trees go without it
      tez_sanitize_speed(${ARG_SOURCES})
    endif()
    target_include_directories(${name} PUBLIC ${TEZ_SOURCE_ROOT})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    tez_apply_flags(${name})
    if(TEZ_SANITIZE)
      target_link_options(${name} INTERFACE -fsanitize=address,undefined)
    endif()
    if(TEZ_BUILD_FUZZ)
      # Coverage feedback for the fuzz targets: the same objects serve the tests, where the
      # sanitizer runtime gives the coverage callbacks their do-nothing defaults. clang 14 cannot
      # emit the function-type check beside the coverage tables ("Cannot represent a difference
      # across sections"); g++ has no such check either.
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link -fno-sanitize=function)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${TEZ_SOURCE_ROOT})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  file(RELATIVE_PATH folder ${TEZ_SOURCE_ROOT} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(GLOBAL APPEND PROPERTY TEZ_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY TEZ_LAYER_${name} ${index})
  set_property(GLOBAL PROPERTY TEZ_FOLDER_${name} ${folder})
  set_property(GLOBAL PROPERTY TEZ_DEPS_${name} ${ARG_DEPS})
endfunction()

# The libraries `name` links, directly or through others (ours only).
function(tez_closure name out)
  set(done)
  set(todo ${name})
  while(todo)
    list(POP_FRONT todo lib)
    get_property(deps GLOBAL PROPERTY TEZ_DEPS_${lib})
    foreach(dep IN LISTS deps)
      get_property(known GLOBAL PROPERTY TEZ_LAYER_${dep} SET)
      if(known AND NOT dep IN_LIST done)
        list(APPEND done ${dep})
        list(APPEND todo ${dep})
      endif()
    endforeach()
  endwhile()
  set(${out} ${done} PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/TezIncludeGraph.cmake)

# Stops the configure when a library links one of a higher layer, or when the libraries form a
# cycle through their links and includes (any layer: a cycle has no order to build or lay out in).
# Writes the manifest that the include check reads: one line per library,
# "name|folder|folders it may include|libraries it links".
function(tez_check_layers manifest)
  get_property(layers GLOBAL PROPERTY TEZ_LAYERS)
  get_property(libraries GLOBAL PROPERTY TEZ_LIBRARIES)
  set(lines)
  foreach(lib IN LISTS libraries)
    get_property(index GLOBAL PROPERTY TEZ_LAYER_${lib})
    get_property(folder GLOBAL PROPERTY TEZ_FOLDER_${lib})
    get_property(deps GLOBAL PROPERTY TEZ_DEPS_${lib})
    list(GET layers ${index} layer)
    set(ours)
    foreach(dep IN LISTS deps)
      get_property(depIndex GLOBAL PROPERTY TEZ_LAYER_${dep})
      if(NOT "${depIndex}" STREQUAL "")
        list(APPEND ours ${dep})
      endif()
      if(NOT "${depIndex}" STREQUAL "" AND depIndex GREATER index)
        list(GET layers ${depIndex} depLayer)
        message(FATAL_ERROR "${lib} (layer ${layer}) links ${dep} of the higher layer ${depLayer}")
      endif()
    endforeach()
    tez_closure(${lib} closure)
    set(allowed ${folder})
    foreach(dep IN LISTS closure)
      get_property(depFolder GLOBAL PROPERTY TEZ_FOLDER_${dep})
      list(APPEND allowed ${depFolder})
    endforeach()
    list(JOIN allowed "," allowedText)
    list(JOIN ours "," oursText)
    list(APPEND lines "${lib}|${folder}|${allowedText}|${oursText}")
  endforeach()
  list(JOIN lines "\n" text)
  file(WRITE ${manifest} "${text}\n")

  tez_graph_read(${manifest} ${TEZ_SOURCE_ROOT})
  tez_graph_cycles(cycles)
  if(cycles)
    list(JOIN cycles "\n" text)
    list(LENGTH cycles count)
    # Plain lines (an error message would be re-wrapped), then the error.
    message(NOTICE "${text}")
    message(FATAL_ERROR "the libraries form ${count} cycle(s): break each where it is closed")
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
  if(TEZ_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # clang 14 cannot emit the function-type check for some test files either ("Cannot represent a
    # difference across sections"), as for the instrumented libraries.
    target_compile_options(${name} PRIVATE -fno-sanitize=function)
  endif()
  tez_test_speed(${name})
  # The sanitizers run the longest end-to-end tests (a whole battle by taps) four to ten times slower.
  set(timeout 300)
  if(TEZ_SANITIZE)
    set(timeout 900)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
  # Beside one process per test: the whole executable in one process, in its own order and
  # shuffled, so that state one test leaves to the next fails here as it would in the program.
  # The seed is fixed and GoogleTest prints it, so a failure can be run again as it was.
  # Not under the sanitizers: the plain build's runs catch the same leaks at a fraction of the time.
  set(runs Whole Shuffled)
  if(TEZ_SANITIZE)
    set(runs)
  endif()
  foreach(run IN LISTS runs)
    set(args)
    if(run STREQUAL "Shuffled")
      set(args --gtest_shuffle --gtest_random_seed=${TEZ_TEST_SEED})
    endif()
    add_test(NAME ${name}.${run} COMMAND ${name} ${args})
    # Longest first: each holds one core for the sum of the executable's tests.
    set_tests_properties(${name}.${run} PROPERTIES TIMEOUT 1800 COST 1000)
  endforeach()
endfunction()

