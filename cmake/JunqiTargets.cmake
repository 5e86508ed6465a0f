# junqi_library(NAME [SOURCES_DIR dir]): a static library of every .cpp in the
# calling folder, with that folder as its public include directory.
function(junqi_library name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# junqi_test(NAME LIBS ... [THREADED]): one test program from every .cpp in the
# calling folder. THREADED programs also run under ThreadSanitizer.
function(junqi_test name)
  cmake_parse_arguments(T "THREADED" "" "LIBS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${T_LIBS} junqi_test_support GTest::gtest_main GTest::gmock)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 900
    ENVIRONMENT "JUNQI_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  if(T_THREADED)
    set_tests_properties(${name} PROPERTIES LABELS threaded)
  endif()
endfunction()

# junqi_bench(NAME SOURCES ... LIBS ...): one Google Benchmark program.
function(junqi_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark_main)
  set_property(GLOBAL APPEND PROPERTY JUNQI_BENCHES ${name})
endfunction()
