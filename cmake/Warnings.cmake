# Applies the project's warning set to a target; KSMM_WERROR turns them into errors (CI does).
function(ksmm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
    -Wnon-virtual-dtor -Woverloaded-virtual -Wno-missing-field-initializers)
  # A local that hides another local or a parameter. Clang has no check of locals alone (its
  # -Wshadow also counts members), so GCC's build, which every change runs, keeps this one.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
  # Every check stays on in every build: -Warray-bounds, for one, finds out-of-bounds reads only
  # when optimising. GCC 12 optimising C++ falsely reports a one-character string literal copied
  # into a std::string ("-" + number, sign = "-") as -Wrestrict, -Wstringop-overflow or
  # -Warray-bounds; the code writes a char there instead (docs/conventions.md).
  if(KSMM_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# A platform library: every .cpp of the folder, public include root at the repository top.
function(ksmm_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  ksmm_warnings(${name})
  ksmm_precompiled_headers(${name})
endfunction()

# A test executable of one folder, discovered by ctest.
# Libraries to link come after the name: ksmm_test(foundation_tests ksmm_foundation).
# ALONE_ON_DISPLAY runs its tests while no other test runs: they show windows on the shared
# display and drive them with real input, which another test's window could take.
function(ksmm_test name)
  cmake_parse_arguments(PARSE_ARGV 1 test "ALONE_ON_DISPLAY;LOADS_WEBKIT" "" "")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${test_UNPARSED_ARGUMENTS} GTest::gtest GTest::gmock GTest::gtest_main)
  ksmm_warnings(${name})
  # Leaks fail the tests of every program that does not load the web engine.
  if(KSMM_SANITIZE)
    if(test_LOADS_WEBKIT)
      target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/leaks/LeaksUnchecked.cpp)
    else()
      target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/leaks/LeaksChecked.cpp)
    endif()
  endif()
  ksmm_unity_build(${name})
  # Well above the tests' bound for one event (eventWaitSeconds in tests/support/EventWait.h), so a
  # test that waits out its bound fails on its own assertion rather than being killed, and one
  # with several slow steps on a busy machine still ends in time.
  set(properties TIMEOUT 600)
  if(test_ALONE_ON_DISPLAY)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()
