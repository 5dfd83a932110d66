if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Vantrel needs clang 19 or later: g++ 12 frees temporaries inside co_await twice. "
                        "Configure with `cmake --preset release`.")
endif()

# What is safe to share between checkouts is kept outside them.
if(DEFINED ENV{XDG_CACHE_HOME})
    set(VANTREL_CACHE $ENV{XDG_CACHE_HOME}/vantrel)
else()
    set(VANTREL_CACHE $ENV{HOME}/.cache/vantrel)
endif()

# Contraction is off so that a run repeats exactly on any processor.
set(CODE_FLAGS -std=c++20 -ffp-contract=off -fno-math-errno -pthread -gline-tables-only -DGLM_FORCE_CTOR_INIT)
if(VANTREL_SANITIZE)
    set(SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    list(APPEND CODE_FLAGS -O1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS ${SANITIZERS})
    add_link_options(${SANITIZERS})
else()
    list(APPEND CODE_FLAGS -O2)
    # Much of the time of a frame goes to small functions of other files, which only a link-time pass can inline.
    option(VANTREL_LTO "Optimise across files when linking" ON)
    if(VANTREL_LTO)
        list(APPEND CODE_FLAGS -flto=thin)
        # Each link optimises on this many threads, so that a build of a few jobs stays within a few cores; the
        # program is the same for any count.
        set(VANTREL_LTO_JOBS 2 CACHE STRING "Threads of each link's optimisation")
        add_link_options(-flto=thin -O2 -flto-jobs=${VANTREL_LTO_JOBS})
    endif()
endif()
if(VANTREL_FUZZ)
    list(APPEND CODE_FLAGS -fsanitize=fuzzer-no-link)
endif()
if(VANTREL_COVERAGE)
    list(APPEND CODE_FLAGS -fprofile-instr-generate -fcoverage-mapping)
    add_link_options(-fprofile-instr-generate)
endif()

add_compile_options(${CODE_FLAGS} -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Werror)
# The standard library's own stable sort counts as deprecated, and glm's small vectors as costly to copy.
add_compile_options(-Wno-missing-field-initializers -Wno-deprecated-declarations -Wno-range-loop-construct)
add_link_options(-fuse-ld=mold -pthread -Wl,--as-needed)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
