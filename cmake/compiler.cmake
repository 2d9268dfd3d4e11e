set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
# The static libraries also go into the shared library that a host app loads.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fno-semantic-interposition)

# Without a build type: optimised, with assertions, and with just enough debug information for a backtrace.
if(NOT CMAKE_BUILD_TYPE)
  add_compile_options($<IF:$<BOOL:${ZEMBROLIA_SANITIZE}>,-O1,-O2> -g1)
endif()

# Designated initialisers leave out what has a default, on purpose.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # GCC 12 raises these falsely inside std::string and std::variant.
  add_compile_options(-Wno-restrict $<$<BOOL:${ZEMBROLIA_SANITIZE}>:-Wno-maybe-uninitialized>)
endif()
if(ZEMBROLIA_WERROR)
  add_compile_options(-Werror)
endif()

if(ZEMBROLIA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # With paths hashed relative to the checkout, several worktrees share one cache.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
