# The game without a toolkit, in layers, and the headless backend: what every
# front end (Qt, the scenario runner, the web) builds on.
#
# Each layer is a library that sees only its own folder and the folders of the
# layers it links: the folder is offered to the compiler through a directory of
# its own under build/layers, so an include of a folder the layer may not use
# does not compile. The game's folders, lowest first:
#   platform  the control model, then the services (box, sound, random, files)
#   state     the variables, the goods, the save file
#   context   what the parts read, and the town-window kit
#   rules, town, characters   the parts of the home town; none sees another
#   secondtown  the second town, built on the home town's mechanisms
#   shell     the windows' frames and menus, the save slots, the assembly
set(FUMAC_LAYERS ${CMAKE_BINARY_DIR}/layers)

# The include directory that offers one folder of the tree and nothing else.
function(fumac_folder folder out)
  set(dir ${FUMAC_LAYERS}/${folder})
  if(NOT EXISTS ${dir}/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
  set(${out} ${dir} PARENT_SCOPE)
endfunction()

# fumac_layer(target folder SOURCES files... LINKS layers...)
function(fumac_layer target folder)
  cmake_parse_arguments(L "" "" "SOURCES;LINKS" ${ARGN})
  fumac_folder(${folder} dir)
  add_library(${target} STATIC ${L_SOURCES})
  target_include_directories(${target} PUBLIC ${dir})
  target_link_libraries(${target} PUBLIC ${L_LINKS})
endfunction()

# All the .cpp files of one game folder.
function(fumac_sources folder out)
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# The control model: windows, controls, input, focus and keys, timers.
set(control_sources
  platform/control.cpp platform/hit_test.cpp platform/input.cpp platform/text_input.cpp
  platform/keyboard.cpp platform/screen_order.cpp platform/mnemonics.cpp platform/after_event.cpp platform/accessible.cpp
  platform/timer_scheduler.cpp platform/utf8.cpp platform/cp1250.cpp platform/text.cpp)
list(TRANSFORM control_sources PREPEND ${CMAKE_SOURCE_DIR}/)
# The services are the rest of the folder: a new file lands in one of the two.
fumac_sources(platform service_sources)
list(REMOVE_ITEM service_sources ${control_sources})
fumac_layer(fumac_controls platform SOURCES ${control_sources})
include(${CMAKE_CURRENT_LIST_DIR}/catalogues.cmake)
fumac_layer(fumac_services platform LINKS fumac_controls SOURCES ${service_sources} ${catalogue_sources})
include(${CMAKE_CURRENT_LIST_DIR}/install-dirs.cmake)

foreach(folder state context rules town characters secondtown shell)
  fumac_sources(${folder} ${folder}_sources)
endforeach()
fumac_layer(fumac_state state SOURCES ${state_sources} LINKS fumac_services)
fumac_layer(fumac_context context SOURCES ${context_sources} LINKS fumac_state)
fumac_layer(fumac_rules rules SOURCES ${rules_sources} LINKS fumac_context)
fumac_layer(fumac_town town SOURCES ${town_sources} LINKS fumac_context)
fumac_layer(fumac_characters characters SOURCES ${characters_sources} LINKS fumac_context)
fumac_layer(fumac_secondtown secondtown SOURCES ${secondtown_sources}
  LINKS fumac_rules fumac_town fumac_characters)
fumac_layer(fumac_shell shell SOURCES ${shell_sources} LINKS fumac_secondtown)

# The headless backend: the control model run without a screen.
fumac_layer(fumac_headless platform SOURCES platform/headless/headless_platform.cpp LINKS fumac_services)

# Programs and tests outside the game see the whole tree.
add_library(fumac_tree INTERFACE)
target_include_directories(fumac_tree INTERFACE ${CMAKE_SOURCE_DIR})
