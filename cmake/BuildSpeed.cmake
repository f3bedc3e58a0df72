# Shorter builds of the two trees CI makes (gcc with the sanitizers, clang for fuzzing).
#
# Most of a library source's compile time goes to parsing the standard library again: it is
# precompiled once per library. A test source spends most of its time on what every test of its
# program shares (GoogleTest, the harness, the templates they instantiate): each test program's
# sources are compiled in batches (a unity build), where a precompiled header no longer pays for
# its own compile. Both can be turned off, e.g. to check that every source includes what it uses.
option(KSMM_PRECOMPILED_HEADERS "Precompile the standard library's headers for the libraries" ON)
option(KSMM_UNITY_TESTS "Compile each test program's sources in batches" ON)

# A precompiled header costs a compile of its own for each target, so only targets with a few
# sources get one.
set(KSMM_PCH_MIN_SOURCES 4)
set(KSMM_PCH_HEADERS <algorithm> <array> <cmath> <cstddef> <cstdint> <cstdlib> <functional> <map>
  <memory> <optional> <set> <string> <string_view> <utility> <vector>)

# Precompiles the common headers for a target; GOOGLETEST adds GoogleTest's.
function(ksmm_precompiled_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 pch "GOOGLETEST" "" "")
  if(NOT KSMM_PRECOMPILED_HEADERS)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources count)
  if(count LESS KSMM_PCH_MIN_SOURCES)
    return()
  endif()
  set(headers ${KSMM_PCH_HEADERS})
  if(pch_GOOGLETEST)
    list(APPEND headers <gtest/gtest.h>)
  endif()
  list(TRANSFORM headers REPLACE "(.+)" "$<$<COMPILE_LANGUAGE:CXX>:\\1>")
  target_precompile_headers(${target} PRIVATE ${headers})
  # With ccache, GCC's preprocessed text must name the precompiled header for ccache to see it
  # (ccache also needs sloppiness = pch_defines,time_macros).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -fpch-preprocess)
  endif()
endfunction()

# Compiles a test program's sources in batches.
function(ksmm_unity_build target)
  if(NOT KSMM_UNITY_TESTS)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  # GCC warns when a class from an anonymous namespace is the base of one with external linkage
  # outside the main file, as a test fixture and its tests are in a batch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()
