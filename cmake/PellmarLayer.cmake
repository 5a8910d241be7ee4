# One static library per layer of the architecture.
#
# A layer's headers are reached as "<prefix>/File.h" through a folder in the build tree that holds a
# single link named <prefix>. Only targets that link the layer get that folder on their include path,
# so including a header of a layer one does not depend on fails the build.
#
# Sources are globbed with CONFIGURE_DEPENDS: adding a file to a layer needs no edit here.

set(PELLMAR_WARNINGS -Wall -Wextra -Werror -Wshadow=local -Wnon-virtual-dtor)

function(pellmar_layer target dir)
  cmake_parse_arguments(ARG "" "PREFIX" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  set(include_root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${include_root})
  if(NOT EXISTS ${include_root}/${ARG_PREFIX})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${include_root}/${ARG_PREFIX} SYMBOLIC)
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
