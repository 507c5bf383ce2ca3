# Compiles one-line files as a layer's own sources are compiled (the layer's command taken from
# compile_commands.json), to show that an include the layer may not make stops the build with a
# message naming the layer, the include and the file, and that the includes it may make go through.
#
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -DWINDOW=ON|OFF -P includes.cmake

# layer | what its file includes | refused or allowed
set(cases
  "units|screens|refused"
  "core|units|refused"
  "runtime|core|refused"
  "art|core|refused"
  "platform/sdl|core|refused"
  "story|platform/sdl|refused"
  "world|SDL2/SDL.h|refused"
  "world|units|allowed"
  "story|core|allowed"
  "sim|game_setup.hpp|allowed"
  "platform/sdl|runtime|allowed")

file(READ ${BUILD_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")

# The command that compiles the layer's own sources, without its output and dependency files.
function(layer_command layer out)
  string(REPLACE "/" "_" dir "${layer}")
  foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    if(file STREQUAL "${BUILD_DIR}/layers/headers/${dir}.cpp")
      string(JSON command GET "${commands}" ${i} command)
      separate_arguments(args UNIX_COMMAND "${command}")
      set(kept)
      set(skip_next FALSE)
      foreach(arg IN LISTS args)
        if(skip_next)
          set(skip_next FALSE)
        elseif(arg MATCHES "^-(o|c|MT|MF)$")
          set(skip_next TRUE)
        elseif(NOT arg STREQUAL "-MD")
          list(APPEND kept "${arg}")
        endif()
      endforeach()
      set(${out} "${kept}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "No compile command for the layer ${layer} in ${BUILD_DIR}/compile_commands.json")
endfunction()

set(failures "")
set(probe_dir ${BUILD_DIR}/layers/probe)
file(MAKE_DIRECTORY ${probe_dir})
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 layer)
  list(GET case 1 target)
  list(GET case 2 expected)
  if(NOT WINDOW AND (layer STREQUAL "platform/sdl" OR target STREQUAL "platform/sdl"))
    continue()
  endif()
  # A folder stands for its first header, so the cases outlive renamed files.
  if(IS_DIRECTORY ${SOURCE_DIR}/src/${target})
    file(GLOB headers RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/${target}/*.hpp)
    list(GET headers 0 header)
  else()
    set(header ${target})
  endif()
  layer_command(${layer} command)
  string(REPLACE "/" "_" name "${layer}")
  set(probe ${probe_dir}/${name}_includes.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  execute_process(COMMAND ${command} -E -o /dev/null ${probe}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(why "")
  if(expected STREQUAL "refused")
    if(status EQUAL 0)
      set(why "compiled")
    elseif(NOT out MATCHES "src/${layer} may not include ${header}")
      set(why "failed without naming the layer and the include")
    elseif(NOT out MATCHES "included from ${probe}")
      set(why "failed without naming the file")
    endif()
  elseif(NOT status EQUAL 0)
    set(why "failed")
  endif()
  if(why)
    string(APPEND failures "src/${layer} including ${header} should be ${expected} but ${why}:\n${out}\n")
  else()
    message(STATUS "src/${layer} including ${header}: ${expected}")
  endif()
endforeach()
file(REMOVE_RECURSE ${probe_dir})
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
