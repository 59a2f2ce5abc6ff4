# Shared build rules for Tessel's layers, tests and benchmarks.

set(TESSEL_LIBRARIES "" CACHE INTERNAL "Every layer library, bottom first")

function(tessel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wno-missing-field-initializers)
  if(TESSEL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  # GCC's flow analysis reports uninitialised reads inside std::variant that the sanitizers' extra code
  # makes it unable to rule out; the plain build keeps the warning.
  if(TESSEL_SANITIZE)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  endif()
endfunction()

if(TESSEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# tessel_add_layer(NAME name DEPS ... [EXCLUDE file.cpp ...]): a static library of every .cpp under the
# current folder.
function(tessel_add_layer)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  # Layers name their lower layers for clarity, but executables take every layer once, whole (see
  # tessel_link_all); only outside libraries are linked here.
  foreach(dep IN LISTS ARG_DEPS)
    if(dep MATCHES "^tessel_")
      add_dependencies(${ARG_NAME} ${dep})
    else()
      target_link_libraries(${ARG_NAME} PUBLIC ${dep})
    endif()
  endforeach()
  tessel_warnings(${ARG_NAME})
  set(TESSEL_LIBRARIES ${TESSEL_LIBRARIES} ${ARG_NAME} CACHE INTERNAL "")
endfunction()

# Components, scenes and resources register themselves from static initialisers, so executables take
# every object file of every layer.
function(tessel_link_all target)
  foreach(lib IN LISTS TESSEL_LIBRARIES)
    target_link_libraries(${target} PRIVATE ${lib})
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${lib} WHOLE_ARCHIVE)
  endforeach()
endfunction()

# tessel_add_tests(NAME name [DIR folder]): one GoogleTest program of every *Test.cpp under the folder
# (the current one by default).
function(tessel_add_tests)
  cmake_parse_arguments(ARG "" "NAME;DIR" "" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*Test.cpp)
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE tessel_test_support GTest::gmock GTest::gtest_main)
  tessel_link_all(${ARG_NAME})
  tessel_warnings(${ARG_NAME})
  gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "TESSEL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
