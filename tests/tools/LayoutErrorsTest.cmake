# Draws a sound layout and layouts that each lack one thing with nestvale-layout: only the sound one may succeed, and
# each other failure must name what is missing.
#   cmake -DTOOL=<nestvale-layout> -DSCRATCH=<empty folder> -P LayoutErrorsTest.cmake
file(REMOVE_RECURSE "${SCRATCH}")

# draw(<name> <expected status> <expected output> <layout>)
function(draw name status expected layout)
  file(WRITE "${SCRATCH}/${name}.xml" "${layout}")
  execute_process(COMMAND "${TOOL}" "${SCRATCH}/${name}.xml" "${SCRATCH}/${name}.png" --size 320x180
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result STREQUAL status)
    message(SEND_ERROR "${name}: exited with ${result} instead of ${status}:\n${output}")
  elseif(NOT output MATCHES "${expected}")
    message(SEND_ERROR "${name}: said nothing of \"${expected}\":\n${output}")
  endif()
endfunction()

draw(sound 0 "" "<group name='Root'><text key='ok' size='100 20'/><sprite sprite='white' size='20'/></group>")
draw(missing-text 1 "no_such_text.*rebuild it" "<group name='Root'><text key='no_such_text' size='100 20'/></group>")
draw(missing-sprite 1 "no_such_sprite" "<group name='Root'><sprite sprite='no_such_sprite' size='20'/></group>")
draw(missing-style 1 "no-such-style" "<group name='Root'><no-such-style/></group>")
file(REMOVE_RECURSE "${SCRATCH}")
