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

# junqi_test(NAME LIBS ... [THREADED]): one test program from every .cpp in the
# calling folder and its subfolders. THREADED programs also run under ThreadSanitizer.
function(junqi_test name)
  cmake_parse_arguments(T "THREADED" "" "LIBS" ${ARGN})
  _junqi_sources(_src _dirs)
  if(NOT _src)
    return()  # a test folder whose tests are still to come
  endif()
  add_executable(${name} ${_src})
  target_include_directories(${name} PRIVATE ${_dirs})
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
