# What the programs read at run time is gathered beside them, in share/nestvale.
set(ASSETS_SOURCE "${PROJECT_SOURCE_DIR}/assets")
set(CONTENT_SOURCE "${PROJECT_SOURCE_DIR}/content")
set(ASSETS_OUTPUT "${PROJECT_BINARY_DIR}/share/nestvale/assets")
set(CONTENT_OUTPUT "${PROJECT_BINARY_DIR}/share/nestvale/content")
set(SERVED_OUTPUT "${CONTENT_OUTPUT}/files")

add_custom_target(resources ALL)

# add_resources(<target> <file>...): makes files that custom commands of the calling folder produce part of `resources`.
function(add_resources target)
  add_custom_target(${target} DEPENDS ${ARGN})
  add_dependencies(resources ${target})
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

find_path(FONT_FOLDER Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
copy_resources(fonts "${FONT_FOLDER}" "${ASSETS_OUTPUT}/fonts" Comfortaa-Bold.ttf)
copy_resources(layouts "${ASSETS_SOURCE}" "${ASSETS_OUTPUT}" *.xml layouts/*.xml layouts/*/*.xml layouts/*/*/*.xml)
copy_resources(game_content "${CONTENT_SOURCE}" "${CONTENT_OUTPUT}" *.json languages/*.json)
