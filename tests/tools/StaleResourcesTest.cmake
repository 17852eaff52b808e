# Builds a small tree with the resource rules of the game, deletes two of its sources and builds again: what was made
# from them must be gone, and the rest must stay.
#   cmake -DMODULE=<cmake/Resources.cmake> -DSCRATCH=<empty folder> -P StaleResourcesTest.cmake
set(source "${SCRATCH}/source")
set(build "${SCRATCH}/build")
set(share "${build}/share/nestvale")
file(REMOVE_RECURSE "${SCRATCH}")

file(WRITE "${source}/CMakeLists.txt" "cmake_minimum_required(VERSION 3.25)
project(Scratch NONE)
include(\"${MODULE}\")
")
file(WRITE "${source}/assets/layouts/Kept.xml" "<widget/>")
file(WRITE "${source}/assets/layouts/rows/Gone.xml" "<widget/>")
file(WRITE "${source}/content/languages/en.json" "{}")
file(WRITE "${source}/content/languages/xx.json" "{}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(failed)
    message(FATAL_ERROR "${ARGN} failed:\n${output}")
  endif()
endfunction()

function(expect_files)
  cmake_parse_arguments(arg "" "" "PRESENT;ABSENT" ${ARGN})
  foreach(file IN LISTS arg_PRESENT)
    if(NOT EXISTS "${share}/${file}")
      message(FATAL_ERROR "The build did not make ${file}")
    endif()
  endforeach()
  foreach(file IN LISTS arg_ABSENT)
    if(EXISTS "${share}/${file}")
      message(FATAL_ERROR "${file} is still there after its source was deleted")
    endif()
  endforeach()
endfunction()

run("${CMAKE_COMMAND}" -G Ninja -S "${source}" -B "${build}")
run("${CMAKE_COMMAND}" --build "${build}")
expect_files(PRESENT assets/layouts/Kept.xml assets/layouts/rows/Gone.xml content/languages/xx.json)

file(REMOVE "${source}/assets/layouts/rows/Gone.xml" "${source}/content/languages/xx.json")
run("${CMAKE_COMMAND}" --build "${build}")
expect_files(PRESENT assets/layouts/Kept.xml content/languages/en.json assets/fonts/Comfortaa-Bold.ttf
  ABSENT assets/layouts/rows/Gone.xml assets/layouts/rows content/languages/xx.json)
file(REMOVE_RECURSE "${SCRATCH}")
