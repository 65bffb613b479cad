# tarn_library(<name> SOURCES <files> USES <targets> PRIVATELY_USES <targets>)
# One folder of src/ as the static library tarn_<name>.
function(tarn_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES;PRIVATELY_USES")
    add_library(tarn_${name} STATIC ${arg_SOURCES})
    target_include_directories(tarn_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tarn_${name} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATELY_USES})
endfunction()

# tarn_test(<name> SOURCES <files> USES <targets>)
# One GoogleTest program, <name>-tests, as one CTest test.
function(tarn_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name}-tests ${arg_SOURCES})
    set_target_properties(${name}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    target_include_directories(${name}-tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/native)
    target_link_libraries(${name}-tests PRIVATE ${arg_USES} GTest::gmock_main)
    add_test(NAME ${name} COMMAND ${name}-tests)
endfunction()
