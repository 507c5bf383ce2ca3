# The layers of src/ (see src/README.md), each its own library that links and includes only the
# layers it may use.
#
# Every layer's sources see build/layers/<layer>/ before src/: it holds, for each header of every
# layer it may not use, a one-line stand-in of the same path that stops the compiler with a message
# naming the layer and the include ("In file included from" names the file). A header included
# only by later layers would slip past that, so each layer also compiles all of its headers
# together as one more source of its own.
#
#   game_layer(<name> [TARGET <target>] [USES <layer>...] [LIBS <lib>...]
#              [FILES <header>...] [SOURCES <file>...] [EXCLUDE <file name>...])
#
# <name> is the layer's folder under src/ (its sources are the folder's *.cpp, found again when a
# file is added), unless FILES names the headers at the top of src/ that the layer offers, with
# its SOURCES. USES names the layers just before it; those they use come with them. LIBS are
# outside libraries. Call game_layers_finish() once every layer is declared.

set(GAME_LAYERS_DIR ${CMAKE_BINARY_DIR}/layers)
set(GAME_SRC_DIR ${CMAKE_SOURCE_DIR}/src)

# Headers that only the window's backend may see; every other layer gets a stand-in, so the game
# cannot come to depend on the window, the GPU or the sound device.
set(GAME_WINDOW_ONLY_HEADERS SDL2/SDL.h SDL2/SDL_ttf.h GL/gl.h GL/glext.h epoxy/gl.h AL/al.h AL/alc.h)

# Everything outside the layers (the game's main, the tools, the tests, the benchmarks) sees every
# header from src/.
add_library(game_src_root INTERFACE)
target_include_directories(game_src_root INTERFACE ${GAME_SRC_DIR})

function(game_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "TARGET" "USES;LIBS;FILES;SOURCES;EXCLUDE")
  get_property(known GLOBAL PROPERTY GAME_LAYERS)
  if(name IN_LIST known)
    message(FATAL_ERROR "The layer ${name} is declared twice.")
  endif()
  if(NOT L_TARGET)
    string(REGEX REPLACE "^.*/" "" L_TARGET "${name}")
    set(L_TARGET game_${L_TARGET})
  endif()

  # What the layer may include: itself, the layers it names and theirs.
  set(allowed ${name})
  foreach(used IN LISTS L_USES)
    if(NOT used IN_LIST known)
      message(FATAL_ERROR "The layer ${name} uses ${used}, which is not declared before it.")
    endif()
    get_property(more GLOBAL PROPERTY GAME_LAYER_${used}_ALLOWED)
    list(APPEND allowed ${more})
  endforeach()
  list(REMOVE_DUPLICATES allowed)

  if(L_FILES)
    set(headers ${L_FILES})
    set(sources ${L_SOURCES})
  else()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${GAME_SRC_DIR} ${GAME_SRC_DIR}/${name}/*.hpp)
    file(GLOB sources CONFIGURE_DEPENDS ${GAME_SRC_DIR}/${name}/*.cpp)
    foreach(skip IN LISTS L_EXCLUDE)
      list(FILTER sources EXCLUDE REGEX "/${skip}$")
    endforeach()
  endif()

  set(used_targets)
  foreach(used IN LISTS L_USES)
    get_property(t GLOBAL PROPERTY GAME_LAYER_${used}_TARGET)
    list(APPEND used_targets ${t})
  endforeach()
  if(sources)
    add_library(${L_TARGET} STATIC ${sources})
    target_link_libraries(${L_TARGET} PUBLIC ${used_targets} ${L_LIBS})
    game_layer_root(${L_TARGET} ${name})
  else()
    add_library(${L_TARGET} INTERFACE)
    target_link_libraries(${L_TARGET} INTERFACE ${used_targets} ${L_LIBS})
  endif()

  set_property(GLOBAL APPEND PROPERTY GAME_LAYERS ${name})
  set_property(GLOBAL PROPERTY GAME_LAYER_${name}_TARGET ${L_TARGET})
  set_property(GLOBAL PROPERTY GAME_LAYER_${name}_ALLOWED ${allowed})
  set_property(GLOBAL PROPERTY GAME_LAYER_${name}_HEADERS ${headers})
endfunction()

# Compiles <target>'s own sources as part of <layer>, e.g. an executable whose main lives in it.
function(game_layer_root target name)
  string(REPLACE "/" "_" dir "${name}")
  target_include_directories(${target} BEFORE PRIVATE ${GAME_LAYERS_DIR}/${dir} ${GAME_SRC_DIR})
endfunction()

# NOT_BUILT names the layers left out of this build (the window's, without GAME_WINDOW).
function(game_layers_finish)
  cmake_parse_arguments(PARSE_ARGV 0 F "" "" "NOT_BUILT")
  get_property(layers GLOBAL PROPERTY GAME_LAYERS)

  # A folder of src/ that no layer claims would be built by nothing and seen by nobody.
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${GAME_SRC_DIR}
    ${GAME_SRC_DIR}/*.cpp ${GAME_SRC_DIR}/*.hpp)
  foreach(file IN LISTS files)
    get_filename_component(folder ${file} DIRECTORY)
    if(folder AND NOT folder IN_LIST layers AND NOT folder IN_LIST F_NOT_BUILT)
      message(FATAL_ERROR "src/${file} lies in src/${folder}, which is no layer: declare it with "
        "game_layer() in CMakeLists.txt and say in src/README.md which layers it may use.")
    endif()
  endforeach()

  foreach(layer IN LISTS layers)
    get_property(allowed GLOBAL PROPERTY GAME_LAYER_${layer}_ALLOWED)
    get_property(target GLOBAL PROPERTY GAME_LAYER_${layer}_TARGET)
    string(REPLACE "/" "_" dir "${layer}")
    set(root ${GAME_LAYERS_DIR}/${dir})
    string(REPLACE ";" ", " allowed_text "${allowed}")
    set(stubs)
    foreach(other IN LISTS layers)
      if(NOT other IN_LIST allowed)
        get_property(headers GLOBAL PROPERTY GAME_LAYER_${other}_HEADERS)
        foreach(header IN LISTS headers)
          file(CONFIGURE OUTPUT ${root}/${header} @ONLY CONTENT
            "#error \"src/${layer} may not include ${header}: it uses only ${allowed_text}. An earlier layer reaches a later one by type name, through the runtime's queries and named fields (src/README.md).\"\n")
          list(APPEND stubs ${root}/${header})
        endforeach()
      endif()
    endforeach()
    if(NOT layer STREQUAL "platform/sdl")
      foreach(header IN LISTS GAME_WINDOW_ONLY_HEADERS)
        file(CONFIGURE OUTPUT ${root}/${header} @ONLY CONTENT
          "#error \"src/${layer} may not include ${header}: only src/platform/sdl sees the window, the GPU and the sound device (src/README.md).\"\n")
        list(APPEND stubs ${root}/${header})
      endforeach()
    endif()
    # A stand-in left from a header since removed, or from a use since allowed, would hide the
    # real header.
    file(GLOB_RECURSE present ${root}/*)
    foreach(file IN LISTS present)
      if(NOT file IN_LIST stubs)
        file(REMOVE ${file})
      endif()
    endforeach()

    # Every header compiled once inside its own layer, so one that reaches past its layer fails
    # even when only later layers include it.
    get_property(headers GLOBAL PROPERTY GAME_LAYER_${layer}_HEADERS)
    if(headers)
      set(text "// Every header of src/${layer}, compiled against the layer's own include root.\n")
      foreach(header IN LISTS headers)
        string(APPEND text "#include \"${header}\"\n")
      endforeach()
      set(check ${GAME_LAYERS_DIR}/headers/${dir}.cpp)
      file(CONFIGURE OUTPUT ${check} CONTENT "${text}" @ONLY)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "INTERFACE_LIBRARY")
        add_library(${target}_headers OBJECT ${check})
        game_layer_root(${target}_headers ${layer})
        target_link_libraries(${target}_headers PRIVATE ${target})
      else()
        target_sources(${target} PRIVATE ${check})
      endif()
    endif()

    # Every object of the layer linked with only the layers it may use, so a call into a later
    # layer (declared by hand, past the stand-ins) stops the build as an undefined reference.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      add_executable(${target}_links ${GAME_LAYERS_DIR}/links.cpp)
      target_link_libraries(${target}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
      set_target_properties(${target}_links PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${GAME_LAYERS_DIR}/links)
    endif()
  endforeach()
  file(CONFIGURE OUTPUT ${GAME_LAYERS_DIR}/links.cpp @ONLY CONTENT
    "// Links a layer's whole library on its own; it is built, never run.\nint main() { return 0; }\n")
endfunction()
