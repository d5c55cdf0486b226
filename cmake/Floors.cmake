# Makes <name>, an empty target whose precompiled header other targets reuse.
function(cordial_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${name} PRIVATE fmt::fmt glm::glm)
    target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
endfunction()

cordial_precompiled_header(precompiled)

# The dev preset optimises nothing but the floors that do the heavy work, which is quick to build and quick to run.
set(optimised_floors platform engine)
cordial_precompiled_header(precompiled-optimised)
target_compile_options(precompiled-optimised PRIVATE $<$<CONFIG:Debug>:-O1>)

# cordial_floor(<name> [ON <floors>...] [USES <libraries>...])
#
# A floor is src/<name>/. It sees its own folder and those of the floors it stands on, each through a link in an include
# folder of its own, so an include of a higher floor does not compile. Floors are object libraries, because a component
# registers itself and the linker would drop it from an archive.
function(cordial_floor name)
    cmake_parse_arguments(PARSE_ARGV 1 floor "" "" "ON;USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    set(view ${PROJECT_BINARY_DIR}/floors/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)

    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${floor_ON} fmt::fmt glm::glm PRIVATE ${floor_USES} Threads::Threads)
    target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
    if(name IN_LIST optimised_floors)
        target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O1>)
        target_precompile_headers(${name} REUSE_FROM precompiled-optimised)
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# cordial_program(<name> <sources>...): a program that holds the whole game.
function(cordial_program name)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE app CLI11::CLI11)
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
