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
# current folder. It links exactly the layers (tessel_*) and outside libraries it names; a layer may include
# headers of itself and of the layers it names (directly or through them), which the include check enforces.
function(tessel_add_layer)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${excluded})
  endforeach()
  add_library(${ARG_NAME} STATIC ${sources})
  target_include_directories(${ARG_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
  set(layer_deps "")
  foreach(dep IN LISTS ARG_DEPS)
    target_link_libraries(${ARG_NAME} PUBLIC ${dep})
    if(dep MATCHES "^tessel_")
      list(APPEND layer_deps ${dep})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY TESSEL_DEPS_${ARG_NAME} ${layer_deps})
  tessel_warnings(${ARG_NAME})
  set(TESSEL_LIBRARIES ${TESSEL_LIBRARIES} ${ARG_NAME} CACHE INTERNAL "")
endfunction()

# tessel_layer_closure(OUT layer): the layer and every layer below it that it reaches through DEPS.
function(tessel_layer_closure out layer)
  set(closure ${layer})
  set(queue ${layer})
  while(queue)
    list(POP_FRONT queue current)
    get_property(deps GLOBAL PROPERTY TESSEL_DEPS_${current})
    foreach(dep IN LISTS deps)
      if(NOT dep IN_LIST closure)
        list(APPEND closure ${dep})
        list(APPEND queue ${dep})
      endif()
    endforeach()
  endwhile()
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

# Components, scenes and resources register themselves from static initialisers, so executables take
# every object file of the layers they link.
# Each archive is named once, whole, ahead of the objects; the layers' own links to each other then find every
# symbol defined already.
function(tessel_link_whole target)
  set(archives "")
  foreach(lib IN LISTS ARGN)
    target_link_libraries(${target} PRIVATE ${lib})
    list(APPEND archives $<TARGET_FILE:${lib}>)
  endforeach()
  target_link_options(${target} PRIVATE "LINKER:--whole-archive" ${archives} "LINKER:--no-whole-archive")
endfunction()

# The game's executables take every layer.
function(tessel_link_all target)
  tessel_link_whole(${target} ${TESSEL_LIBRARIES})
endfunction()

# tessel_include_check(): a build step that refuses an include of a higher layer's folder, in the layers and
# in their test folders (tests/<layer> may include its layer's closure and tests/).
function(tessel_include_check)
  set(rules "")
  set(folders "")
  foreach(lib IN LISTS TESSEL_LIBRARIES)
    string(REGEX REPLACE "^tessel_" "" folder ${lib})
    list(APPEND folders ${folder})
    tessel_layer_closure(closure ${lib})
    list(TRANSFORM closure REPLACE "^tessel_" "")
    string(REPLACE ";" "," allowed "${closure}")
    list(APPEND rules "${folder}=${allowed}")
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/${folder})
      list(APPEND rules "tests/${folder}=${allowed},tests")
    endif()
    if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/support/${folder})
      list(APPEND rules "tests/support/${folder}=${allowed},tests")
    endif()
  endforeach()
  list(APPEND rules "tests/support=engine,tests")
  string(REPLACE ";" "|" rules_arg "${rules}")
  string(REPLACE ";" "," folders_arg "${folders}")
  set(sources "")
  foreach(folder IN LISTS folders ITEMS tests)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(stamp ${CMAKE_BINARY_DIR}/include_check.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} "-DRULES=${rules_arg}" "-DLAYERS=${folders_arg}"
            -DSTAMP=${stamp} -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    DEPENDS ${sources} ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake
    COMMENT "Checking that no layer includes a higher one" VERBATIM)
  add_custom_target(tessel_include_check ALL DEPENDS ${stamp})
  # The check itself refuses an upward include (a fixture whose engine includes core).
  add_test(NAME IncludeCheck.RefusesAnUpwardInclude
    COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/tests/fixtures/upward_include "-DRULES=engine=engine|core=core,engine"
            -DLAYERS=engine,core -P ${CMAKE_SOURCE_DIR}/cmake/CheckIncludes.cmake)
  set_tests_properties(IncludeCheck.RefusesAnUpwardInclude PROPERTIES
    WILL_FAIL FALSE PASS_REGULAR_EXPRESSION "engine/Low.h: includes \"core/High.h\"")
endfunction()

# tessel_add_tests(NAME name LAYER tessel_x [DIR folder]): one GoogleTest program of every *Test.cpp under
# the folder (the current one by default), linked with its layer and the layers below it only.
function(tessel_add_tests)
  cmake_parse_arguments(ARG "" "NAME;DIR;LAYER" "" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*Test.cpp)
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE tessel_test_support GTest::gmock GTest::gtest_main)
  tessel_layer_closure(layers ${ARG_LAYER})
  set(support tessel_test_support)
  foreach(lib IN LISTS layers)
    string(REGEX REPLACE "^tessel_" "tessel_test_support_" layer_support ${lib})
    if(TARGET ${layer_support})
      list(APPEND support ${layer_support})
    endif()
  endforeach()
  tessel_link_whole(${ARG_NAME} ${layers} ${support})
  tessel_warnings(${ARG_NAME})
  gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "TESSEL_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
