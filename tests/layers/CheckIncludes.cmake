# The include check: every production file of a library includes only its own folder and the
# folders of the libraries it links, never the test support, and the libraries form no cycle
# through their links and includes (the configure's check, on the tree as it is now).
#   cmake -DMANIFEST=<file written by tez_check_layers> -DSOURCE_ROOT=<src> -P CheckIncludes.cmake
# Test files (*_test.cpp), test fixtures (*TestFixture*, *Testing*) and testdata/ are left out.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/TezIncludeGraph.cmake)

tez_graph_read("${MANIFEST}" "${SOURCE_ROOT}")
tez_graph_cycles(cycles)

set(faults ${TEZ_GRAPH_FAULTS})
if(faults OR cycles)
  # Plain lines, one per fault (an error message would be re-wrapped).
  list(LENGTH faults count)
  list(LENGTH cycles cycleCount)
  if(faults)
    list(JOIN faults "\n" text)
    message(NOTICE "${text}")
  endif()
  if(cycles)
    list(JOIN cycles "\n" text)
    message(NOTICE "${text}")
  endif()
  message(FATAL_ERROR "include check failed: ${count} includes outside the linked libraries, ${cycleCount} library cycle(s)")
endif()
list(LENGTH TEZ_GRAPH_LIBRARIES count)
message(STATUS "include check passed: ${count} libraries")
