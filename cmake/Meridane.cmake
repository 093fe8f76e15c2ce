# One static library per source folder: every .cpp directly in the folder.
# Files listed after EXCLUDE belong to a program, not to the library.
function(meridane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;SYSTEM_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM srcs ${CMAKE_CURRENT_SOURCE_DIR}/${ex})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS} ${ARG_SYSTEM_DEPS})
  endif()
  set_property(GLOBAL APPEND PROPERTY MERIDANE_LIBRARIES ${name})
  set_property(GLOBAL APPEND PROPERTY MERIDANE_SYSTEM_DEPS ${ARG_SYSTEM_DEPS})
endfunction()

# meridane_all: every library of the tree, for programs and tests.
function(meridane_collect_all)
  get_property(libs GLOBAL PROPERTY MERIDANE_LIBRARIES)
  add_library(meridane_all INTERFACE)
  if(NOT MERIDANE_SANITIZE)
    target_link_libraries(meridane_all INTERFACE ${libs})
    return()
  endif()
  # Instrumented, the game weighs over 100 MB, and some eighty programs link
  # it: static copies in each overflowed the disk of a small machine. Under
  # the sanitizers they share one library of every library's objects, each
  # static initialiser included, as the game takes its missions whole.
  set(objects "")
  foreach(lib IN LISTS libs)
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      list(APPEND objects $<TARGET_OBJECTS:${lib}>)
    endif()
  endforeach()
  get_property(system_deps GLOBAL PROPERTY MERIDANE_SYSTEM_DEPS)
  add_library(meridane_shared SHARED ${objects})
  target_link_libraries(meridane_shared PUBLIC ${system_deps})
  target_include_directories(meridane_all INTERFACE ${PROJECT_SOURCE_DIR})
  target_link_libraries(meridane_all INTERFACE meridane_shared)
endfunction()

# What a program that plays the game links: its shell, and the missions whole
# (each binds itself into the scenario's tables from a static initialiser
# that nothing references).
function(meridane_link_game target)
  if(MERIDANE_SANITIZE)
    target_link_libraries(${target} PRIVATE meridane_all)
  else()
    target_link_libraries(${target} PRIVATE game_shell game_missions)
  endif()
endfunction()

# A shared module loaded at run time from the program's folder.
function(meridane_plugin name)
  cmake_parse_arguments(ARG "" "OUTPUT_NAME" "SOURCES;DEPS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".so")
  if(ARG_OUTPUT_NAME)
    set_target_properties(${name} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
endfunction()

# The objects that bind the game's floors as a program starts: linked into
# each program that runs any part of the game.
set(MERIDANE_GAME_BINDING $<TARGET_OBJECTS:game_floor_binding>)
