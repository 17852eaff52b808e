# add_layer(<target> <folder>...)
#
# A static library of the given folders of the source tree. Its include root holds links to those folders only, so a
# layer can include its own headers and those of the layers it links, and an include that points upwards does not compile.
function(add_layer target)
  set(include_root "${PROJECT_BINARY_DIR}/include/${target}")
  file(MAKE_DIRECTORY "${include_root}")
  set(sources)
  foreach(folder IN LISTS ARGN)
    cmake_path(GET folder FILENAME name)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${include_root}/${name}" SYMBOLIC)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    list(APPEND sources ${found})
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${include_root}")
  target_link_libraries(${target} PUBLIC sanitizers Threads::Threads)
endfunction()
