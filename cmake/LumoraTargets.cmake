# Build rules shared by every layer.
#
# A module is one folder of sources: every .cpp below it (recursively) is compiled into one
# static library. A folder with no sources yet becomes an INTERFACE library, so a layer can name
# its modules before they are written. Modules are small so a build can stop at the one at hand.

add_library(lumora_options INTERFACE)
target_compile_options(lumora_options INTERFACE -Wall -Wextra)
if(LUMORA_WERROR)
  target_compile_options(lumora_options INTERFACE -Werror)
endif()
if(LUMORA_SANITIZE)
  target_compile_options(lumora_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  target_link_options(lumora_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(lumora_options INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_definitions(lumora_options INTERFACE LUMORA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")

# lumora_module(<target> [DIR <folder> | SOURCES <files...>] [DEPS <targets...>])
# Modules are linked whole (every object file), so types that register themselves from a static
# initializer are always present however little of the module a program calls. With
# LUMORA_SHARED_MODULES each module is a shared library instead: the two dozen test and benchmark
# programs then share one copy of the game rather than carrying it each (half a gigabyte apiece
# under the sanitizers), and --no-as-needed keeps a module nothing calls by name. SOURCES names the
# files of a module that is not one folder (the game's ranks). Sources under a testing/ folder are
# helpers for tests and benchmarks: they go into a testing library (see engine/CMakeLists.txt),
# never into the module, so the shipped programs do not carry them.
function(lumora_module target)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;SOURCES" ${ARGN})
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    if(NOT ARG_DIR)
      set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    set(sources "")
    foreach(source ${found})
      file(RELATIVE_PATH relative ${ARG_DIR} ${source})
      if(NOT relative MATCHES "(^|/)testing/")
        list(APPEND sources ${source})
      endif()
    endforeach()
  endif()
  add_library(${target} INTERFACE)
  if(sources AND LUMORA_SHARED_MODULES)
    add_library(${target}_objects SHARED ${sources})
    target_link_libraries(${target}_objects PUBLIC lumora_options ${ARG_DEPS})
    target_link_libraries(${target} INTERFACE ${target}_objects)
    target_link_options(${target} INTERFACE -Wl,--no-as-needed)
  elseif(sources)
    add_library(${target}_objects STATIC ${sources})
    target_link_libraries(${target}_objects PUBLIC lumora_options ${ARG_DEPS})
    target_link_libraries(${target} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}_objects>")
  else()
    target_link_libraries(${target} INTERFACE lumora_options ${ARG_DEPS})
  endif()
endfunction()

# lumora_test_suite(<target> DIR <folder> LABEL <label> [DEPS <targets...>] [ENV <VAR=value...>])
# One GoogleTest executable per test folder; ctest discovers its cases.
function(lumora_test_suite target)
  cmake_parse_arguments(ARG "" "DIR;LABEL" "DEPS;ENV" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE lumora_options ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS ${ARG_LABEL} ENVIRONMENT "${ARG_ENV}"
    DISCOVERY_MODE PRE_TEST)
endfunction()

# lumora_benchmark(<target> SOURCES <files...> [DEPS <targets...>])
function(lumora_benchmark target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE lumora_options ${ARG_DEPS} benchmark::benchmark)
endfunction()
