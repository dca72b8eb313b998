# Shared build helpers: warnings, folder targets and tests.

# A warning is an error, in every target of ours.
function(moravel_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual -Werror)
endfunction()

# Adds each listed folder that holds a CMakeLists.txt.
macro(moravel_add_folders)
  foreach(folder ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endmacro()

# Adds every direct subfolder of PARENT that holds a CMakeLists.txt, in name order.
macro(moravel_add_subfolders parent)
  file(GLOB _moravel_children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*)
  list(SORT _moravel_children)
  foreach(child ${_moravel_children})
    if(EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endmacro()

# Each floor sees only the folders at and below it. Its include root is a folder of the build's own,
# floors/<name>/, that holds links to those folders alone, so headers are still included as
# "rules/myposition.h" and an include of a floor above is not found: the build refuses it. SEES names
# the floors it stands on; what they see, it sees too.
#   moravel_floor_view(rules SEES base)
function(moravel_floor_view name)
  cmake_parse_arguments(ARG "" "" "SEES" ${ARGN})
  set_property(GLOBAL PROPERTY MORAVEL_FOLDER_${name} ${CMAKE_CURRENT_SOURCE_DIR})
  set(seen ${name})
  foreach(floor ${ARG_SEES})
    get_property(below GLOBAL PROPERTY MORAVEL_SEES_${floor})
    list(APPEND seen ${below})
  endforeach()
  list(REMOVE_DUPLICATES seen)
  set_property(GLOBAL PROPERTY MORAVEL_SEES_${name} ${seen})
  set(view ${CMAKE_BINARY_DIR}/floors/${name})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(floor ${seen})
    get_property(folder GLOBAL PROPERTY MORAVEL_FOLDER_${floor})
    get_filename_component(leaf ${folder} NAME)
    file(CREATE_LINK ${folder} ${view}/${leaf} SYMBOLIC)
  endforeach()
  target_include_directories(${name} PUBLIC ${view})
endfunction()

# One static library a folder, made of every source in it, linked to the floors of DEPS; HEADERS_OF
# names floors whose headers it includes without linking them.
#   moravel_folder_library(NAME rules DEPS base)
function(moravel_folder_library)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;HEADERS_OF;SYSTEM_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()  # a floor that has no code yet
  endif()
  add_library(${ARG_NAME} STATIC ${sources})
  # A floor below that has no code yet has no target; it is left out until it has.
  set(deps)
  foreach(dep ${ARG_DEPS})
    if(TARGET ${dep})
      list(APPEND deps ${dep})
    endif()
  endforeach()
  moravel_floor_view(${ARG_NAME} SEES ${deps} ${ARG_HEADERS_OF})
  target_link_libraries(${ARG_NAME} PUBLIC ${deps} ${ARG_SYSTEM_DEPS})
  moravel_warnings(${ARG_NAME})
endfunction()

# One GoogleTest program a test folder, made of every source in it; tests find the built program
# folder through MORAVEL_BIN_DIR and run from a scratch folder of their own. PROPERTIES are added to
# every test of the program (a time limit of five minutes is the default).
#   moravel_test(NAME rules_tests DEPS rules records)
function(moravel_test)
  cmake_parse_arguments(ARG "" "NAME" "DEPS;PROPERTIES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${ARG_NAME} ${sources})
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${ARG_NAME} PRIVATE MORAVEL_BIN_DIR="${MORAVEL_BIN_DIR}"
                                                 MORAVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  moravel_warnings(${ARG_NAME})
  include(GoogleTest)
  gtest_discover_tests(${ARG_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${ARG_PROPERTIES})
endfunction()

# One Google Benchmark program, run by scripts/bench.
function(moravel_bench)
  cmake_parse_arguments(ARG "" "NAME" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${ARG_NAME} ${sources})
  set_target_properties(${ARG_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  target_compile_definitions(${ARG_NAME} PRIVATE MORAVEL_BIN_DIR="${MORAVEL_BIN_DIR}"
                                                 MORAVEL_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  moravel_warnings(${ARG_NAME})
endfunction()

# TinyXML 2.6 as Debian ships it, for the two XML files.
if(NOT TARGET TinyXML::TinyXML)
  find_path(TINYXML_INCLUDE_DIR tinyxml.h REQUIRED)
  find_library(TINYXML_LIBRARY tinyxml REQUIRED)
  add_library(TinyXML::TinyXML UNKNOWN IMPORTED)
  set_target_properties(TinyXML::TinyXML PROPERTIES IMPORTED_LOCATION ${TINYXML_LIBRARY})
  target_include_directories(TinyXML::TinyXML SYSTEM INTERFACE ${TINYXML_INCLUDE_DIR})
endif()

# uchardet as Debian ships it, to judge the encoding of a game record from its whole text.
if(NOT TARGET Uchardet::Uchardet)
  find_path(UCHARDET_INCLUDE_DIR uchardet/uchardet.h REQUIRED)
  find_library(UCHARDET_LIBRARY uchardet REQUIRED)
  add_library(Uchardet::Uchardet UNKNOWN IMPORTED)
  set_target_properties(Uchardet::Uchardet PROPERTIES IMPORTED_LOCATION ${UCHARDET_LIBRARY})
  target_include_directories(Uchardet::Uchardet SYSTEM INTERFACE ${UCHARDET_INCLUDE_DIR})
endif()

# A program that runs the real program in-process finds its libraries, Sluva and the engines beside its
# own file: the target is built into a program folder of its own whose other files are the build's.
#   moravel_program_folder(shell_tests ${CMAKE_BINARY_DIR}/tests/shell-program)
function(moravel_program_folder target folder)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${folder})
  foreach(item Sluva.so Velmo.rcc VelmoCn.rcc VelmoTw.rcc VelmoJa.rcc VelmoEn.rcc Engines res)
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${CMAKE_COMMAND} -E create_symlink ${MORAVEL_BIN_DIR}/${item} ${folder}/${item})
  endforeach()
endfunction()
