# One object library per layer; sources are every .cpp below its folders except tests and the
# shared test fixture. Object libraries keep the self-registration of components.
#
#   game_library(NAME [ORDERED] DIRS dir... [EXCLUDE dir...] [DEPENDS lib...] [LIBS target...]
#                [PRIVATE_LIBS target...])
#
# EXCLUDE leaves out folders below DIRS that are a library of their own (declared later).
# DEPENDS names the game libraries this one may use (and so include); the include check reads the
# same table, so the build and the check never disagree. LIBS are third-party targets its headers
# need; PRIVATE_LIBS only its sources.
set(GAME_LIBRARIES "" CACHE INTERNAL "")
set(GAME_WARNINGS -Wall -Wextra)
# Standard and third-party headers nearly every source reads, parsed once per set of compile flags
# instead of once per source. Our own headers stay out, so editing one rebuilds only its users; the
# JSON library stays out too, so a source that reads JSON has to say so.
set(GAME_PCH <algorithm> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
    <set> <string> <string_view> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Gives `target` the shared headers of its `kind`; the first target of a kind compiles them.
function(game_precompile target kind)
  get_property(owner GLOBAL PROPERTY GAME_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
    return()
  endif()
  set_property(GLOBAL PROPERTY GAME_PCH_OWNER_${kind} ${target})
  target_precompile_headers(${target} PRIVATE ${GAME_PCH} ${ARGN})
endfunction()
set_property(GLOBAL PROPERTY GAME_LAYER_TABLE "")

# Records which folders a layer's files may include: its own and those of everything below it.
# ORDERED: the DIRS are listed lowest first, and each may include only itself and those before it.
function(game_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ORDERED" "" "DIRS;DEPENDS")
  set(below "")
  foreach(dep ${arg_DEPENDS})
    get_property(dep_allowed GLOBAL PROPERTY GAME_LAYER_ALLOWED_${dep})
    if(NOT DEFINED dep_allowed OR dep_allowed STREQUAL "")
      message(FATAL_ERROR "layer ${name} depends on ${dep}, which is not declared before it")
    endif()
    list(APPEND below ${dep_allowed})
  endforeach()
  set(allowed ${arg_DIRS} ${below})
  list(REMOVE_DUPLICATES allowed)
  set_property(GLOBAL PROPERTY GAME_LAYER_ALLOWED_${name} "${allowed}")
  set(lower "")
  foreach(dir ${arg_DIRS})
    list(APPEND lower ${dir})
    set(own ${allowed})
    if(arg_ORDERED)
      set(own ${lower} ${below})
      list(REMOVE_DUPLICATES own)
    endif()
    string(REPLACE ";" "," allowed_text "${own}")
    set_property(GLOBAL APPEND PROPERTY GAME_LAYER_TABLE "${dir}=${allowed_text}")
  endforeach()
endfunction()

# From outside `folder`, only these of its headers may be included.
function(game_public_headers folder)
  string(REPLACE ";" "," headers "${ARGN}")
  set_property(GLOBAL APPEND PROPERTY GAME_LAYER_TABLE "public:${folder}=${headers}")
endfunction()

# A third-party library's headers (<prefix...>) only from these folders.
function(game_sealed prefix)
  string(REPLACE ";" "," homes "${ARGN}")
  set_property(GLOBAL APPEND PROPERTY GAME_LAYER_TABLE "sealed:${prefix}=${homes}")
endfunction()

function(game_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "ORDERED" "" "DIRS;EXCLUDE;DEPENDS;LIBS;PRIVATE_LIBS")
  set(ordered "")
  if(arg_ORDERED)
    set(ordered ORDERED)
  endif()
  game_layer(${name} ${ordered} DIRS ${arg_DIRS} DEPENDS ${arg_DEPENDS})
  set(sources "")
  foreach(dir ${arg_DIRS})
    file(GLOB_RECURSE dir_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${dir_sources})
  endforeach()
  foreach(dir ${arg_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/")
  endforeach()
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/testing/")
  if(NOT sources)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_compile_options(${name} PRIVATE ${GAME_WARNINGS})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC GLM_ENABLE_EXPERIMENTAL)
  foreach(dep ${arg_DEPENDS})
    if(TARGET ${dep})
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${arg_LIBS} PRIVATE ${arg_PRIVATE_LIBS})
  if(arg_PRIVATE_LIBS)
    game_precompile(${name} ${name})  # its private libraries change its compile flags
  else()
    game_precompile(${name} library)
  endif()
  set(GAME_LIBRARIES ${GAME_LIBRARIES} ${name} CACHE INTERNAL "")
  foreach(dir ${arg_DIRS})
    set_property(GLOBAL APPEND PROPERTY GAME_LIBRARY_DIRS "${dir},${name}")
  endforeach()
endfunction()

# Links every game library into an executable.
function(game_link target)
  foreach(lib ${GAME_LIBRARIES})
    target_link_libraries(${target} PRIVATE ${lib})
  endforeach()
endfunction()

# One test executable per library, from the *_test.cpp files beside its code, and the check that
# every #include keeps to the layer table.
function(game_tests)
  file(GLOB_RECURSE fixture CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/testing/*.cpp)
  add_library(engine_testing OBJECT ${fixture})
  target_compile_options(engine_testing PRIVATE ${GAME_WARNINGS})
  target_compile_definitions(engine_testing PRIVATE GAME_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  target_link_libraries(engine_testing PUBLIC engine GTest::gtest)
  get_property(pairs GLOBAL PROPERTY GAME_LIBRARY_DIRS)
  # Nested folders first ("a/b,x" sorts after "a,y"), so a test goes to the library of its deepest folder.
  list(SORT pairs COMPARE STRING ORDER DESCENDING)
  set(claimed "")
  foreach(pair ${pairs})
    string(REPLACE "," ";" parts ${pair})
    list(GET parts 0 dir)
    list(GET parts 1 name)
    file(GLOB_RECURSE dir_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*_test.cpp)
    if(claimed)
      list(REMOVE_ITEM dir_tests ${claimed})
    endif()
    list(APPEND claimed ${dir_tests})
    list(APPEND tests_${name} ${dir_tests})
    list(APPEND test_names ${name})
  endforeach()
  list(REMOVE_DUPLICATES test_names)
  foreach(name ${test_names})
    if(NOT tests_${name})
      continue()
    endif()
    add_executable(${name}_tests ${tests_${name}})
    target_compile_options(${name}_tests PRIVATE ${GAME_WARNINGS})
    game_link(${name}_tests)
    target_link_libraries(${name}_tests PRIVATE engine_testing GTest::gtest_main GTest::gmock)
    game_precompile(${name}_tests test <gtest/gtest.h>)
    gtest_discover_tests(${name}_tests WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                         PROPERTIES ENVIRONMENT "GAME_ASSETS=${CMAKE_SOURCE_DIR}/assets" DISCOVERY_TIMEOUT 60)
  endforeach()

  get_property(table GLOBAL PROPERTY GAME_LAYER_TABLE)
  string(REPLACE ";" "\n" table_text "${table}")
  file(WRITE ${CMAKE_BINARY_DIR}/layer_table.txt "${table_text}\n")
  add_test(NAME include_layers
           COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DTABLE=${CMAKE_BINARY_DIR}/layer_table.txt
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake)
  add_test(NAME include_layers_refusals
           COMMAND ${CMAKE_COMMAND} -DTABLE=${CMAKE_BINARY_DIR}/layer_table.txt
                   -DCHECK=${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake -DSCRATCH=${CMAKE_BINARY_DIR}/include_check_cases
                   -P ${CMAKE_SOURCE_DIR}/cmake/check_includes_test.cmake)
endfunction()
