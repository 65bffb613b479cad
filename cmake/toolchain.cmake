set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

find_program(CMAKE_CXX_COMPILER_LAUNCHER ccache)

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Werror)
# Designated initialisers leave members at their defaults on purpose.
add_compile_options(-Wno-missing-field-initializers)
# g++ 12 sees a mismatch when it inlines only one of the two allocation functions of an Asio coroutine.
add_compile_options(-Wno-mismatched-new-delete)

set(TARN_SANITIZERS "" CACHE STRING "The value of -fsanitize; empty for none")
if(TARN_SANITIZERS)
    add_compile_options(-fsanitize=${TARN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_link_options(-fsanitize=${TARN_SANITIZERS})
endif()
if(TARN_SANITIZERS MATCHES thread AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # Asio has fences, which ThreadSanitizer does not see. That could only add reports, never hide one.
    add_compile_options(-Wno-tsan)
endif()
