# _junqi_sources(OUT_SOURCES OUT_DIRS): every .cpp of the calling folder and of its
# subfolders, and each folder that holds them or headers. A subfolder with a
# CMakeLists.txt of its own is a library of its own and is left out.
function(_junqi_sources out_src out_dirs)
  set(_dirs ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB_RECURSE _all LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  set(_own "")
  foreach(p ${_all})
    if(IS_DIRECTORY ${p} AND EXISTS ${p}/CMakeLists.txt)
      list(APPEND _own ${p})
    endif()
  endforeach()
  set(_src "")
  foreach(p ${_all})
    set(_skip FALSE)
    foreach(o ${_own})
      string(FIND "${p}" "${o}" _at)
      if(_at EQUAL 0)
        set(_skip TRUE)
      endif()
    endforeach()
    if(_skip)
      continue()
    endif()
    if(IS_DIRECTORY ${p})
      list(APPEND _dirs ${p})
    elseif(p MATCHES "\\.cpp$")
      list(APPEND _src ${p})
    endif()
  endforeach()
  set(${out_src} ${_src} PARENT_SCOPE)
  set(${out_dirs} ${_dirs} PARENT_SCOPE)
endfunction()

# junqi_library(NAME): a static library of every .cpp in the calling folder and its
# subfolders (one subfolder per kind of code), each folder a public include directory.
# A folder whose sources are still to come gives an empty library, so that what
# links it builds meanwhile.
function(junqi_library name)
  _junqi_sources(_src _dirs)
  if(NOT _src)
    set(_src ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${_src} "")
  endif()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${_dirs})
endfunction()

# junqi_test(NAME LIBS ... [THREADED] [EACH] [ENV ...]): one test program from every
# .cpp in the calling folder and its subfolders. THREADED programs also run under
# ThreadSanitizer. EACH makes every test of the program a test of its own for ctest
# ("NAME.Suite.Test"), so that ctest runs long ones side by side. ENV: more
# "VAR=value" settings of the tests' environment.
function(junqi_test name)
  cmake_parse_arguments(T "THREADED;EACH" "" "LIBS;ENV" ${ARGN})
  _junqi_sources(_src _dirs)
  if(NOT _src)
    return()  # a test folder whose tests are still to come
  endif()
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE ${_dirs})
  target_link_libraries(${name} PRIVATE ${T_LIBS} junqi_test_support GTest::gtest_main GTest::gmock)
  set(_env "JUNQI_TEST_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${T_ENV})
  set(_labels "")
  if(T_THREADED)
    set(_labels threaded)
  endif()
  if(T_EACH)
    include(GoogleTest)
    # Listed when ctest runs, not when the program is built: a sanitizer
    # build's program needs its run-time settings to run at all.
    gtest_discover_tests(${name} TEST_PREFIX "${name}." DISCOVERY_MODE PRE_TEST
      PROPERTIES TIMEOUT 900 ENVIRONMENT "${_env}" LABELS "${_labels}")
  else()
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES TIMEOUT 900 ENVIRONMENT "${_env}")
    if(_labels)
      set_tests_properties(${name} PROPERTIES LABELS ${_labels})
    endif()
  endif()
endfunction()

# junqi_bench(NAME SOURCES ... LIBS ...): one Google Benchmark program.
function(junqi_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark_main)
  set_property(GLOBAL APPEND PROPERTY JUNQI_BENCHES ${name})
endfunction()
