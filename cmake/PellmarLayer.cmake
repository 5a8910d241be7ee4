# One static library per layer of the architecture.
#
# A layer's headers are reached as "<prefix>/File.h" through a folder in the build tree that holds a
# single link named <prefix>; a nested prefix such as game/board puts the link into plain folders.
# Only targets that link the layer get that folder on their include path, so including a header of a
# layer one does not depend on fails the build.
#
# Sources are globbed with CONFIGURE_DEPENDS: adding a file to a layer needs no edit here.

# A local that shadows another local or a parameter: g++ says so with -Wshadow=local, which clang lacks;
# clang's -Wshadow is the nearest, and also covers variables of the enclosing namespaces.
set(PELLMAR_WARNINGS -Wall -Wextra -Werror -Wnon-virtual-dtor
    $<$<CXX_COMPILER_ID:GNU>:-Wshadow=local> $<$<CXX_COMPILER_ID:Clang>:-Wshadow>)

# Makes <root>/<prefix> a link to <source>. A link found in its place or on the way to it that points
# elsewhere is replaced: a build folder made when a layer had a shorter prefix (game for all of game/)
# would otherwise still show every header below it.
function(pellmar_layer_link root prefix source)
  set(path ${root})
  file(MAKE_DIRECTORY ${path})
  string(REPLACE "/" ";" parts ${prefix})
  list(POP_BACK parts leaf)
  foreach(part ${parts})
    set(path ${path}/${part})
    if(IS_SYMLINK ${path})
      file(REMOVE ${path})
    endif()
    file(MAKE_DIRECTORY ${path})
  endforeach()
  set(link ${path}/${leaf})
  if(IS_SYMLINK ${link})
    file(READ_SYMLINK ${link} current)
    if(current STREQUAL source)
      return()
    endif()
    file(REMOVE ${link})
  endif()
  file(CREATE_LINK ${source} ${link} SYMBOLIC)
endfunction()

# Compiles each header of a layer alone, as the first include of a file of its own, with exactly the
# include path of a user of the layer: a header that leans on what its includers happened to include
# before it fails the build. Part of the default build, so `make test` (and CI) runs it.
function(pellmar_header_check target dir prefix)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  if(NOT headers)
    return()
  endif()
  set(check_sources)
  foreach(header ${headers})
    string(REGEX REPLACE "\\.h$" ".cpp" check ${CMAKE_BINARY_DIR}/header_check/${target}/${header})
    # Written only when the text changes, so configuring again rebuilds nothing.
    file(CONFIGURE OUTPUT ${check} CONTENT "#include \"${prefix}/${header}\"\n")
    list(APPEND check_sources ${check})
  endforeach()
  add_library(${target}_header_check OBJECT ${check_sources})
  target_link_libraries(${target}_header_check PRIVATE ${target})
  target_compile_options(${target}_header_check PRIVATE ${PELLMAR_WARNINGS})
endfunction()

function(pellmar_layer target dir)
  cmake_parse_arguments(ARG "" "PREFIX" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  set(include_root ${CMAKE_BINARY_DIR}/include/${target})
  pellmar_layer_link(${include_root} ${ARG_PREFIX} ${CMAKE_SOURCE_DIR}/${dir})
  if(NOT PELLMAR_FUZZ)
    pellmar_header_check(${target} ${dir} ${ARG_PREFIX})
  endif()
  if(NOT sources)
    # A layer that has no sources yet still passes its headers and dependencies on.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${include_root})
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${include_root})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  target_compile_options(${target} PRIVATE ${PELLMAR_WARNINGS})
  set_property(GLOBAL APPEND PROPERTY PELLMAR_LAYERS ${target})
endfunction()

# Classes register themselves from static initialisers, so libraries that hold classes are linked whole:
# otherwise the linker would drop a class that nothing names directly.
function(pellmar_link_whole target)
  target_link_libraries(${target} PRIVATE ${ARGN})
  get_property(layers GLOBAL PROPERTY PELLMAR_LAYERS)
  foreach(layer ${layers})
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
  endforeach()
  target_compile_options(${target} PRIVATE ${PELLMAR_WARNINGS})
endfunction()
