# What the programs read at run time is gathered beside them, in share/nestvale.
set(ASSETS_SOURCE "${PROJECT_SOURCE_DIR}/assets")
set(CONTENT_SOURCE "${PROJECT_SOURCE_DIR}/content")
set(SHARE_OUTPUT "${PROJECT_BINARY_DIR}/share/nestvale")
set(ASSETS_OUTPUT "${SHARE_OUTPUT}/assets")
set(CONTENT_OUTPUT "${SHARE_OUTPUT}/content")
set(SERVED_OUTPUT "${CONTENT_OUTPUT}/files")

add_custom_target(resources ALL)

# add_resources(<target> <file>...): makes files that custom commands of the calling folder produce part of `resources`.
# Every file that a rule writes below share/nestvale must be named here, or the next configuration removes it.
function(add_resources target)
  add_custom_target(${target} DEPENDS ${ARGN})
  add_dependencies(resources ${target})
  set_property(GLOBAL APPEND PROPERTY BUILT_RESOURCES ${ARGN})
endfunction()

# copy_resources(<target> <from> <to> <pattern>...): mirrors the files that match, relative to <from>, under <to>.
function(copy_resources target from to)
  list(TRANSFORM ARGN PREPEND "${from}/" OUTPUT_VARIABLE patterns)
  file(GLOB files CONFIGURE_DEPENDS RELATIVE "${from}" ${patterns})
  set(copies)
  foreach(file IN LISTS files)
    add_custom_command(OUTPUT "${to}/${file}" DEPENDS "${from}/${file}" COMMENT "Copying ${file}"
      COMMAND "${CMAKE_COMMAND}" -E copy "${from}/${file}" "${to}/${file}" VERBATIM)
    list(APPEND copies "${to}/${file}")
  endforeach()
  add_resources(${target} ${copies})
endfunction()

# Removes what an earlier build made from a source that is gone, so that the programs and their tests see the tree as
# it is. The rules find their sources by globs that are checked before each build, so losing one configures anew.
function(remove_stale_resources)
  get_property(wanted GLOBAL PROPERTY BUILT_RESOURCES)
  file(GLOB_RECURSE present LIST_DIRECTORIES false "${SHARE_OUTPUT}/*")
  foreach(file IN LISTS present)
    if(NOT file IN_LIST wanted)
      message(STATUS "Removing ${file}, whose source is gone")
      file(REMOVE "${file}")
    endif()
  endforeach()
  # Deepest first, so that a folder left empty by its children goes too.
  file(GLOB_RECURSE folders LIST_DIRECTORIES true "${SHARE_OUTPUT}/*")
  list(SORT folders ORDER DESCENDING)
  foreach(folder IN LISTS folders)
    if(IS_DIRECTORY "${folder}")
      file(GLOB left "${folder}/*")
      if(NOT left)
        file(REMOVE_RECURSE "${folder}")
      endif()
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL remove_stale_resources)

find_path(FONT_FOLDER Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
copy_resources(fonts "${FONT_FOLDER}" "${ASSETS_OUTPUT}/fonts" Comfortaa-Bold.ttf)
copy_resources(layouts "${ASSETS_SOURCE}" "${ASSETS_OUTPUT}" *.xml layouts/*.xml layouts/*/*.xml layouts/*/*/*.xml)
copy_resources(game_content "${CONTENT_SOURCE}" "${CONTENT_OUTPUT}" *.json languages/*.json)
