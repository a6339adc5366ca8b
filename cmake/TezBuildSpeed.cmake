# What makes a build from scratch and a build again faster, each used when it is installed:
# - the compiler cache (ccache), unless the configure names another launcher; where it keeps its
#   files is ccache's own setting (scripts/ccache-env.sh puts it outside the checkout, so that a
#   new clone on the same machine finds it);
# - the lld linker, which links the test executables in about two thirds of the time of ld.bfd.
# The test executables' own files hold test bodies, not the code under test: they compile at -O1
# in the optimised builds (-O2 took about 1.7 times as long on the heaviest of them), and at -O0
# in the sanitizer build, whose libraries are at -O1 (instrumented, -O1 took about 1.4 times as
# long on them). The libraries keep their level.
# - In the sanitizer build, the few library files that the sanitizers make far slower to compile
#   at -O1 compile at -O0: the WebSocket over Boost.Beast took about 10 minutes at -O1 with the
#   coverage instrumentation and 2 at -O0, alone longer than whole libraries. They are I/O glue
#   that no fuzz target feeds, so their speed under the sanitizers does not matter.

option(TEZ_USE_CCACHE "Compile through ccache when it is installed" ON)
option(TEZ_USE_LLD "Link with lld when the compiler can" ON)

if(TEZ_USE_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  find_program(TEZ_CCACHE ccache)
  if(TEZ_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${TEZ_CCACHE})
  endif()
endif()

if(TEZ_USE_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld TEZ_HAS_LLD)
  if(TEZ_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# tez_test_speed(TARGET): the test executable's own files at the level above.
function(tez_test_speed target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Release,MinSizeRel>:-O1>
                                           $<$<BOOL:${TEZ_SANITIZE}>:-O0>)
endfunction()

# Relative to src/.
set(TEZ_SANITIZE_O0_SOURCES platform/net/WebSocket.cpp)

# tez_sanitize_speed(SOURCES...): the sources above among those of the calling folder at -O0.
function(tez_sanitize_speed)
  if(NOT TEZ_SANITIZE)
    return()
  endif()
  foreach(source IN LISTS ARGN)
    get_filename_component(path ${source} ABSOLUTE)
    file(RELATIVE_PATH relative ${TEZ_SOURCE_ROOT} ${path})
    if(relative IN_LIST TEZ_SANITIZE_O0_SOURCES)
      set_property(SOURCE ${source} APPEND PROPERTY COMPILE_OPTIONS -O0)
    endif()
  endforeach()
endfunction()
